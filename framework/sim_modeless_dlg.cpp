#include "framework/sim_modeless_dlg.h"

CSimModelessDlg::~CSimModelessDlg() {
  if (forget_) forget_();
}

BOOL CSimModelessDlg::Create(const char* template_name, CWnd* parent) {
  return CreateModelessDialog(this, template_name, parent);
}

void CSimModelessDlg::OnOK() {
  if (UpdateData(TRUE)) DestroyWindow();
}

void CSimModelessDlg::OnCancel() { DestroyWindow(); }

BOOL CreateModelessDialog(CDialog* dialog, const char* template_name, CWnd* parent) {
  return dialog->CDialog::Create(template_name, parent);
}
