#include "shell/tool_placeholders.h"

#include "shell/placeholder_dialog.h"


int RunSpectroscopyDialog(CWnd* parent) { return RunPlaceholderDialog("MASSSP", parent); }
int RunDictionaryDialog(CWnd* parent) { return RunPlaceholderDialog("ORDLISTE", parent); }
int RunQualitativeAnalysisDialog(CWnd* parent) { return RunPlaceholderDialog("UORG1", parent); }

int RunFuncPlotDialog(CWnd* parent) { return RunModalDialog<Cwm_FuncPlotPlaceholderDlg>("FUNCPLOT", parent); }
int RunMolViewDialog(CWnd* parent) { return RunPlaceholderDialog("MOLVIEW", parent); }
int RunTernaryPlotDialog(CWnd* parent) { return RunPlaceholderDialog("TRIPLOT", parent); }
