// The redox data editor: the half cells of redox.dat, added, replaced and deleted; each rewrite tells the
// electrochemistry dialog to reload its lists.
#pragma once

#include "chemcore/record_list_editor.h"
#include "solution/redox_data_setup.h"

class Cwm_REDOXDATDlg : public Cwm_REDOXDATBaseDlg {
 public:
  Cwm_REDOXDATDlg(const char* name, CWnd* parent);
  int InitUserDialog() override;

 private:
  void ShowRedoxRecord();
  void EraseRedoxFields();
  // Before, After, Replace and Delete on the list and its file, with the five fields as the new record.
  void EditRedoxData(UINT id);

  RecordListEditor editor_;
  DECLARE_MESSAGE_MAP()
};
