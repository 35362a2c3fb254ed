// The solubility-product dialog: a dissociation equation, one given quantity and the solvent mass give the
// dissolved amounts and masses, the Ksp expression and the ion concentrations.
#pragma once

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
  void ClearForNumberField(UINT id);
  void LoadExample(UINT id);
  void OpenSolubilityData();

  DECLARE_MESSAGE_MAP()
};
