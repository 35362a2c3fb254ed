/*
 * Each entry point opens one calculator dialog through RunModalDialog. It names the dialog's
 * template and passes the caller's window as parent, then returns what RunModalDialog returns. The
 * named-formula editor is also reached from the molecular calculator's button 10312.
 */
#include "calculators/run_functions.h"

#include "calculators/balance_dlg.h"
#include "calculators/calculator_dlg.h"
#include "calculators/convert_dlg.h"
#include "calculators/formula_names_dlg.h"
#include "calculators/gas_equations_dlg.h"
#include "calculators/indicators_dlg.h"
#include "calculators/molecular_calculator_dlg.h"
#include "framework/dialog_life.h"

int RunBalanceDialog(CWnd* parent) { return RunModalDialog<Cwm_BalansereDlg>("BALANSERE", parent); }
int RunCalculatorDialog(CWnd* parent) { return RunModalDialog<Cwm_CALCULATORDlg>("CALCULATOR", parent); }
int RunMolecularCalculatorDialog(CWnd* parent) {
  return RunModalDialog<Cwm_MolekylkalkulatorDlg>("MOLEKYLKALKULATOR", parent);
}
// When the editor closes, the calculator's activation handler reloads the names if the file was
// rewritten.
int RunFormulaNamesDialog(CWnd* parent) { return RunModalDialog<Cwm_MOLCLC2Dlg>("MOLCLC2", parent); }
int RunConvertDialog(CWnd* parent) { return RunModalDialog<Cwm_CONVERTDlg>("CONVERT", parent); }
int RunGasEquationsDialog(CWnd* parent) { return RunModalDialog<Cwm_GASEQ1Dlg>("GASEQ1", parent); }
int RunIndicatorsDialog(CWnd* parent) { return RunModalDialog<Cwm_INDIKATORERDlg>("INDIKATORER", parent); }
