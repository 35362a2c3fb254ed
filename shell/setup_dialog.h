// Setup: its one working button writes every setting to the settings file. The start-up feature radios are
// hidden, so saving keeps the feature read at start.
#pragma once

#include "framework/service.h"

class Cwm_TREBPARABaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_TREBPARABaseDlg(const char* template_name, CWnd* parent);
};

class Cwm_TREBPARADlg : public Cwm_TREBPARABaseDlg {
 public:
  using Cwm_TREBPARABaseDlg::Cwm_TREBPARABaseDlg;
  // Checks the radio of the start-up feature; English texts.
  int InitUserDialog() override;

 protected:
  // The feature the radios give, then every setting to the file. The dialog stays open.
  void SaveSettings();

  DECLARE_MESSAGE_MAP()
};

int RunSetupDialog(CWnd* parent);
