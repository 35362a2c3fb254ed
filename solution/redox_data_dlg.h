// The redox data editor: the half cells of redox.dat, added, replaced and deleted; each rewrite tells the
// electrochemistry dialog to reload its lists.
#pragma once

#include "solution/redox_data_setup.h"

class Cwm_REDOXDATDlg : public Cwm_REDOXDATBaseDlg {
 public:
  Cwm_REDOXDATDlg(const char* name, CWnd* parent);

 private:
  // Before, After and Replace with the five fields as the new record.
  void StoreRecord(ListEditorOperation operation) override;
};
