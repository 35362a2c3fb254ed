/*
 * Runs the solubility-product and weak acid/base tools and their solubility and acid constant data
 * editors as modal dialogs, each opened with its own template name and the given parent.
 */
#include "solution/equilibria_run_functions.h"

#include "framework/dialog_life.h"
#include "solution/acid_constants_dlg.h"
#include "solution/solubility_data_dlg.h"
#include "solution/solubility_product_dlg.h"
#include "solution/weak_acid_base_dlg.h"

int RunSolubilityProductDialog(CWnd* parent) { return RunModalDialog<Cwm_SOLUPRODDlg>("SOLUPROD", parent); }
int RunWeakAcidBaseDialog(CWnd* parent) { return RunModalDialog<Cwm_SYREBASEDlg>("SYREBASE", parent); }
int RunSolubilityDataDialog(CWnd* parent) {
  return RunModalDialog<Cwm_SOLUPROClicked100Dlg>("SOLUDATA", parent);
}
int RunAcidBaseDataDialog(CWnd* parent) { return RunModalDialog<Cwm_SYREKONSTDlg>("SYREKONST", parent); }
