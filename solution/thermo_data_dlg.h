// The thermochemical data editor: the compounds of thermody.dat, added, replaced and deleted; a key must carry a
// phase tag and a formula that parses. The balancer reads the file afresh, so changes count at the next
// calculation.
#pragma once

#include "solution/thermo_data_setup.h"

class Cwm_TERMODATADlg : public Cwm_TERMODATABaseDlg {
 public:
  Cwm_TERMODATADlg(const char* name, CWnd* parent);

 private:
  void ConvertCaloriesToJoules();
  void StoreRecord(ListEditorOperation operation) override;

  DECLARE_MESSAGE_MAP()
};
