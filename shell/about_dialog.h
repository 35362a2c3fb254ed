// About TREBIN: the logo and name, and links to the home page, a mail address and a mirror page, which the
// desktop opens. A double click on the logo shows the credits.
#pragma once

#include "framework/service.h"

class Cwm_OMTREBINBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_OMTREBINBaseDlg(const char* template_name, CWnd* parent);
};

class Cwm_OMTREBINDlg : public Cwm_OMTREBINBaseDlg {
 public:
  using Cwm_OMTREBINBaseDlg::Cwm_OMTREBINBaseDlg;
  // The link texts; English caption and Close.
  int InitUserDialog() override;

 protected:
  void OpenHomePage();
  void OpenMailClient();
  void OpenMirrorPage();
  // Opens `target`, or says that no browser was found.
  void Open(const char* target);
  void ShowCreditsBox();

  DECLARE_MESSAGE_MAP()
};

int RunAboutDialog(CWnd* parent);
