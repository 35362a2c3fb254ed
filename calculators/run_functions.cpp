#include "calculators/run_functions.h"

// Entry points until the dialogs are in place: nothing opens yet.
int RunBalanceDialog(CWnd*) { return -1; }
int RunCalculatorDialog(CWnd*) { return -1; }
int RunMolecularCalculatorDialog(CWnd*) { return -1; }
int RunFormulaNamesDialog(CWnd*) { return -1; }
int RunConvertDialog(CWnd*) { return -1; }
int RunGasEquationsDialog(CWnd*) { return -1; }
int RunIndicatorsDialog(CWnd*) { return -1; }
Cwm_FORMELINFODlg* ShowFormulaInfo(CWnd*) { return nullptr; }
