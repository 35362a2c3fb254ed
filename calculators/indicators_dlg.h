// The indicators chart: seven acid-base indicators with their colour bars; nothing to compute.
#pragma once

#include "calculators/indicators_setup.h"

class Cwm_INDIKATORERDlg : public Cwm_INDIKATORERBaseDlg {
 public:
  using Cwm_INDIKATORERBaseDlg::Cwm_INDIKATORERBaseDlg;
  int InitUserDialog() override;

 private:
  void PlacePhScale();
};
