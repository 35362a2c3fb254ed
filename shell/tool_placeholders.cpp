#include "shell/tool_placeholders.h"

#include "shell/placeholder_dialog.h"

int RunThermochemistryDialog(CWnd* parent) { return RunPlaceholderDialog("TERMODYNAMIKK", parent); }
int RunElectrochemistryDialog(CWnd* parent) { return RunPlaceholderDialog("REDOKS", parent); }
int RunSolubilityProductDialog(CWnd* parent) { return RunPlaceholderDialog("SOLUPROD", parent); }
int RunWeakAcidBaseDialog(CWnd* parent) { return RunPlaceholderDialog("SYREBASE", parent); }

int RunChemicalDatabaseDialog(CWnd* parent) { return RunPlaceholderDialog("KJEMIKALIEDATABASE", parent); }

int RunFuncPlotDialog(CWnd* parent) { return RunModalDialog<Cwm_FuncPlotPlaceholderDlg>("FUNCPLOT", parent); }
int RunMolViewDialog(CWnd* parent) { return RunPlaceholderDialog("MOLVIEW", parent); }
int RunTernaryPlotDialog(CWnd* parent) { return RunPlaceholderDialog("TRIPLOT", parent); }
