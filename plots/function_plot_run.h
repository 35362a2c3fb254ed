// The run function of the curve-fit and function-plot dialog, for the menu and the client form.
#pragma once

class CWnd;

// Runs FUNCPLOT modally with `parent`; the modal result, -1 after message 4001 when it cannot be created.
// While FirstStartFlag is set it clears the flag and returns IDCANCEL at once: no dialog is made.
int RunFuncPlotDialog(CWnd* parent);
