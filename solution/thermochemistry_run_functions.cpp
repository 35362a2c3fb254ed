#include "solution/thermochemistry_run_functions.h"

#include "framework/dialog_life.h"
#include "solution/thermo_data_dlg.h"
#include "solution/thermochemistry_dlg.h"

int RunThermochemistryDialog(CWnd* parent) {
  return RunModalDialog<Cwm_TERMODYNAMIKKDlg>("TERMODYNAMIKK", parent);
}
int RunThermoDataDialog(CWnd* parent) { return RunModalDialog<Cwm_TERMODATADlg>("TERMODATA", parent); }
