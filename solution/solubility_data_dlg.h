// The solubility data editor: the records of "solprod.dat", stored only when their dissociation balances as
// written and their numbers are valid.
#pragma once

#include "solution/solubility_data_logic.h"
#include "solution/solubility_setup.h"

class Cwm_SOLUPROClicked100Dlg : public Cwm_SOLUPROClicked100BaseDlg {
 public:
  Cwm_SOLUPROClicked100Dlg(const char* name, CWnd* parent);

 private:
  SolubilityRecordFields ReadFields() const;
  void StoreRecord(ListEditorOperation operation) override;
};
