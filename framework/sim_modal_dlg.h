// CSimModalDlg: the framework base of every modal dialog. A local object of its run function, created from
// its template and run by DoModal.
#pragma once

#include "framework/dialog_behaviour.h"
#include "platform/afx/dialog.h"

class CSimModalDlg : public CSimDialogBehaviour<CDialog> {
 public:
  CSimModalDlg(const char* template_name, CWnd* parent) : CSimDialogBehaviour(template_name, parent) {}
};
