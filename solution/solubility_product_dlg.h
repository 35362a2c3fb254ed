// The solubility-product dialog: a dissociation equation, one given quantity and the solvent mass give the
// dissolved amounts and masses, the Ksp expression and the ion concentrations.
#pragma once

#include "framework/list_load.h"
#include "solution/solubility_product_logic.h"
#include "solution/solubility_setup.h"

class Cwm_SOLUPRODDlg : public Cwm_SOLUPRODBaseDlg {
 public:
  using Cwm_SOLUPRODBaseDlg::Cwm_SOLUPRODBaseDlg;
  int InitUserDialog() override;

 private:
  SolubilityProductForm Read() const;
  void Write(const SolubilityProductForm& before, const SolubilityProductForm& after);

  void Calculate();
  void LoadSelectedCompound();
  void RefillCompoundList();
  // A number field that got the focus clears what it cannot be combined with at the user's first change of
  // its text, so Tab passes through the fields without emptying any.
  void ArmClearing(UINT id);
  void DisarmClearing(UINT id);
  void ClearForNumberField(UINT id);
  void LoadExample(UINT id);
  void OpenSolubilityData();

  int armed_field_ = 0;   // the focused number field whose clearing is still due
  bool writing_ = false;  // our own writes are no user changes
  ListReadReports listReads_;

  DECLARE_MESSAGE_MAP()
};
