// The dialog-item helpers of CWnd.
#include "platform/afx/wnd.h"
#include "platform/controls/button.h"
#include "platform/dialogs/dialog.h"

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }

UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }

// Checks `checked` and clears every other button in the id range first..last.
void CWnd::CheckRadioButton(int first, int last, int checked) { ::CheckRadioButton(m_hWnd, first, last, checked); }

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  // A null control is passed as a null handle; the returned handle is wrapped through FromHandle,
  // which may give a temporary object.
  return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgGroupItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}
