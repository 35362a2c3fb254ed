// The thermochemical data editor: the compounds of thermody.dat, added, replaced and deleted; a key must carry a
// phase tag and a formula that parses. The balancer reads the file afresh, so changes count at the next
// calculation.
#pragma once

#include "chemcore/record_list_editor.h"
#include "solution/thermo_data_setup.h"

class Cwm_TERMODATADlg : public Cwm_TERMODATABaseDlg {
 public:
  Cwm_TERMODATADlg(const char* name, CWnd* parent);
  int InitUserDialog() override;

 private:
  void ShowThermoRecord();
  void EraseThermoFields();
  void ConvertCaloriesToJoules();
  void EditThermoData(UINT id);

  RecordListEditor editor_;
  DECLARE_MESSAGE_MAP()
};
