// The solubility data editor: the records of "solprod.dat", stored only when their dissociation balances as
// written and their numbers are valid.
#pragma once

#include "chemcore/record_list_editor.h"
#include "solution/solubility_data_logic.h"
#include "solution/solubility_setup.h"

class Cwm_SOLUPROClicked100Dlg : public Cwm_SOLUPROClicked100BaseDlg {
 public:
  Cwm_SOLUPROClicked100Dlg(const char* name, CWnd* parent);
  int InitUserDialog() override;

 private:
  SolubilityRecordFields ReadFields() const;
  void ShowSelectedRecord();
  void EraseFields();
  // Before, After and Replace store the fields as a record; Delete removes the selected one.
  void EditRecords(UINT id);

  RecordListEditor editor_;
  DECLARE_MESSAGE_MAP()
};
