// The acid/base constants editor: the records of "acconst.dat", shown and entered with K or pK, stored only
// when the reaction with water balances as written and the numbers are valid.
#pragma once

#include "chemcore/record_list_editor.h"
#include "solution/acid_constants_logic.h"
#include "solution/weak_acid_base_setup.h"

class Cwm_SYREKONSTDlg : public Cwm_SYREKONSTBaseDlg {
 public:
  Cwm_SYREKONSTDlg(const char* name, CWnd* parent);
  int InitUserDialog() override;

 private:
  AcidConstantsFields ReadFields() const;
  void ShowSelectedRecord();
  void EraseFields();
  void ConvertConstant();
  void ClearPK();
  void ClearK();
  // Before, After and Replace store the fields as a record; Delete removes the selected one.
  void EditRecords(UINT id);

  RecordListEditor editor_;
  DECLARE_MESSAGE_MAP()
};
