// The gas equations dialog: the group whose field last had the focus is solved for its one empty field.
#pragma once

#include "calculators/gas_equations_setup.h"

class Cwm_GASEQ1Dlg : public Cwm_GASEQ1BaseDlg {
 public:
  using Cwm_GASEQ1BaseDlg::Cwm_GASEQ1BaseDlg;
  int InitUserDialog() override;

 private:
  void SelectGasEquationGroup(UINT id);
  void SolveGasEquation();

  DECLARE_MESSAGE_MAP()
};
