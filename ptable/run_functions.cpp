#include "ptable/run_functions.h"

// Entry points until the dialogs are in place: nothing opens yet.
int RunPeriodicTableDialog(CWnd*) { return -1; }
Cwm_EgenskaperDlg* ShowElementPropertiesDialog(CWnd*) { return nullptr; }
int RunPeriodicGraphDialog(CWnd*) { return -1; }
