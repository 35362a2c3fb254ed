#include "shell/tool_placeholders.h"

#include "shell/placeholder_dialog.h"

int RunThermochemistryDialog(CWnd* parent) { return RunPlaceholderDialog("TERMODYNAMIKK", parent); }
int RunElectrochemistryDialog(CWnd* parent) { return RunPlaceholderDialog("REDOKS", parent); }
int RunSolubilityProductDialog(CWnd* parent) { return RunPlaceholderDialog("SOLUPROD", parent); }
int RunWeakAcidBaseDialog(CWnd* parent) { return RunPlaceholderDialog("SYREBASE", parent); }

int RunChemicalDatabaseDialog(CWnd* parent) { return RunPlaceholderDialog("KJEMIKALIEDATABASE", parent); }
int RunSpectroscopyDialog(CWnd* parent) { return RunPlaceholderDialog("MASSSP", parent); }
int RunDictionaryDialog(CWnd* parent) { return RunPlaceholderDialog("ORDLISTE", parent); }
int RunQualitativeAnalysisDialog(CWnd* parent) { return RunPlaceholderDialog("UORG1", parent); }

int RunMolViewDialog(CWnd* parent) { return RunPlaceholderDialog("MOLVIEW", parent); }
int RunTernaryPlotDialog(CWnd* parent) { return RunPlaceholderDialog("TRIPLOT", parent); }
