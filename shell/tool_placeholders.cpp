#include "shell/tool_placeholders.h"

#include "shell/placeholder_dialog.h"



int RunFuncPlotDialog(CWnd* parent) { return RunModalDialog<Cwm_FuncPlotPlaceholderDlg>("FUNCPLOT", parent); }
