// The conversions dialog: the value typed into one unit field is shown in every other unit of its group.
#pragma once

#include "calculators/convert_setup.h"

class Cwm_CONVERTDlg : public Cwm_CONVERTBaseDlg {
 public:
  using Cwm_CONVERTBaseDlg::Cwm_CONVERTBaseDlg;
  int InitUserDialog() override;

 private:
  // A unit field got the focus: the rest of its group is emptied and it becomes the source.
  void SelectConversionField(UINT id);
  void ConvertUnits();

  DECLARE_MESSAGE_MAP()
};
