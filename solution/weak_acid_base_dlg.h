// The weak acid/base dialog: the dissociation equation with water and some equilibrium values give the others,
// with pH and pK.
#pragma once

#include "framework/list_load.h"
#include "solution/weak_acid_base_dialog_logic.h"
#include "solution/weak_acid_base_setup.h"

class Cwm_SYREBASEDlg : public Cwm_SYREBASEBaseDlg {
 public:
  using Cwm_SYREBASEBaseDlg::Cwm_SYREBASEBaseDlg;
  int InitUserDialog() override;

 private:
  WeakAcidBaseForm Read() const;
  void Write(const WeakAcidBaseForm& before, const WeakAcidBaseForm& after);

  void Calculate();
  void LoadSelectedFormula();
  void RefillFormulaList();
  void LoadExample(UINT id);
  void EraseValues();
  void OpenAcidBaseData();

  ListReadReports listReads_;
  DECLARE_MESSAGE_MAP()
};
