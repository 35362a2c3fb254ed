// The molecular calculator: a formula's result line and composition table, and the named formulas of the
// user's language, reloaded when their editor has rewritten the file.
#pragma once

#include "calculators/molecular_calculator_setup.h"
#include "framework/list_load.h"

class Cwm_MolekylkalkulatorDlg : public Cwm_MolekylkalkulatorBaseDlg {
 public:
  using Cwm_MolekylkalkulatorBaseDlg::Cwm_MolekylkalkulatorBaseDlg;
  int InitUserDialog() override;

 private:
  void CalculateMolecule();
  void SetMolecularExample(UINT id);
  void ShowNamedFormula();
  // WM_ACTIVATE, gained or lost: ReloadFormulaNames, then the default processing.
  void OnActivate(UINT state, CWnd* other, BOOL minimized);
  void ReloadFormulaNames();

  ListReadReports listReads_;
  DECLARE_MESSAGE_MAP()
};
