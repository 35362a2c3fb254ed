// The calculator dialog: key buttons and stored constants build an expression, Calculate evaluates it and
// steps a table of x and f(x).
#pragma once

#include "calculators/calculator_setup.h"

class Cwm_CALCULATORDlg : public Cwm_CALCULATORBaseDlg {
 public:
  using Cwm_CALCULATORBaseDlg::Cwm_CALCULATORBaseDlg;
  int InitUserDialog() override;

 private:
  // Every key, the constant list and the calculation: `id` is the key pressed (any other id calculates).
  void OnCalcKey(UINT id);
  void OnCalculate();
  void OnClearKey();
  void OnDeleteKey();
  void OnRadiansRadio();
  void OnDegreesRadio();
  void OnConstantSelected();
  void Calculate();
  void ClearResults();
  void RecalculateIfVisible();

  DECLARE_MESSAGE_MAP()
};
