// The balance dialog: balances the typed equation and keeps a list of stored unbalanced equations.
#pragma once

#include "calculators/balance_setup.h"
#include "chemcore/record_list_editor.h"

class Cwm_BalansereDlg : public Cwm_BalansereBaseDlg {
 public:
  Cwm_BalansereDlg(const char* name, CWnd* parent);
  int InitUserDialog() override;

 private:
  void PlaceTableHeader();
  void OnBalance();
  void SetBalanceExample(UINT id);
  void ShowSelectedEquation();
  // Before, After, Replace and Delete on the list and its file, with the equation field as the new entry.
  void EditEquationList(UINT id);

  RecordListEditor editor_;
  DECLARE_MESSAGE_MAP()
};
