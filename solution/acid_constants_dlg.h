// The acid/base constants editor: the records of "acconst.dat", shown and entered with K or pK, stored only
// when the reaction with water balances as written and the numbers are valid.
#pragma once

#include "solution/acid_constants_logic.h"
#include "solution/weak_acid_base_setup.h"

class Cwm_SYREKONSTDlg : public Cwm_SYREKONSTBaseDlg {
 public:
  Cwm_SYREKONSTDlg(const char* name, CWnd* parent);

 private:
  AcidConstantsFields ReadFields() const;
  void ShowRecord(const std::vector<std::string>& lines) override;
  void ConvertConstant();
  // Typing into K empties pK and the other way round, so that Convert works from the one typed.
  void ClearPK();
  void ClearK();
  void StoreRecord(ListEditorOperation operation) override;

  DECLARE_MESSAGE_MAP()
};
