/*
 * Sends the base dialog's button 10312 to the named-formula editor, with this dialog as parent.
 */
#include "calculators/molecular_calculator_setup.h"

#include "calculators/run_functions.h"

BEGIN_MESSAGE_MAP(Cwm_MolekylkalkulatorBaseDlg, CGeneratedDialog<CSimModalDlg>)
  ON_BN_CLICKED(10312, OpenFormulaNamesDialog)
END_MESSAGE_MAP()

void Cwm_MolekylkalkulatorBaseDlg::OpenFormulaNamesDialog() { RunFormulaNamesDialog(this); }
