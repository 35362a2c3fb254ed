// The run function of every tool that the menu and the client form start, in one namespace.
#pragma once

#include "shell/about_dialog.h"
#include "shell/setup_dialog.h"
#include "shell/tool_placeholders.h"

class CWnd;

// A tool's run function: runs its dialog with `parent` and returns the modal result.
using RunFunction = int (*)(CWnd* parent);

namespace tools {
using ::RunAboutDialog;
using ::RunSetupDialog;

using placeholder::RunBalanceDialog;
using placeholder::RunCalculatorDialog;
using placeholder::RunConvertDialog;
using placeholder::RunGasEquationsDialog;
using placeholder::RunIndicatorsDialog;
using placeholder::RunMolecularCalculatorDialog;
using placeholder::RunPeriodicTableDialog;

using ::RunChemicalDatabaseDialog;
using ::RunDictionaryDialog;
using ::RunElectrochemistryDialog;
using ::RunFuncPlotDialog;
using ::RunMolViewDialog;
using ::RunQualitativeAnalysisDialog;
using ::RunSolubilityProductDialog;
using ::RunSpectroscopyDialog;
using ::RunTernaryPlotDialog;
using ::RunThermochemistryDialog;
using ::RunWeakAcidBaseDialog;
}  // namespace tools
