/*
 * Prepares a print request for one copy and shows it modally, choosing the owner window only when
 * DoModal runs.
 */
#include "platform/afx/print_dialog.h"

#include "platform/afx/win_app.h"

CPrintDialog::CPrintDialog(BOOL print_setup_only, DWORD flags, CWnd* parent) : parent_(parent) {
  m_pd.Flags = flags | (print_setup_only ? PD_PRINTSETUP : PD_RETURNDC);
  m_pd.nCopies = 1;
}

INT_PTR CPrintDialog::DoModal() {
  if (!m_pd.hwndOwner) {
    CWnd* owner = parent_ ? parent_ : AfxGetMainWnd();
    m_pd.hwndOwner = owner ? owner->GetSafeHwnd() : nullptr;
  }
  return PrintDlg(&m_pd) ? IDOK : IDCANCEL;
}
