#include "framework/repick_list_box.h"

#include "platform/afx/message_map.h"
#include "platform/controls/control_messages.h"

BEGIN_MESSAGE_MAP(RepickListBox, CSimControl<CListBox>)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_LBUTTONUP()
  ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

void RepickListBox::OnLButtonDown(UINT, CPoint) {
  const int before = GetCurSel();
  Default();
  // Pending only for a press on the entry selected already; a press the focus change cancelled (a box came up)
  // is no click.
  selectedAtPress_ = ::GetCapture() == m_hWnd && GetCurSel() == before ? before : LB_ERR;
}

void RepickListBox::OnLButtonDblClk(UINT, CPoint) {
  selectedAtPress_ = LB_ERR;  // the first click of the two picked already
  Default();
}

void RepickListBox::OnCaptureChanged(CWnd* window) {
  if (!window || window->m_hWnd != m_hWnd) selectedAtPress_ = LB_ERR;
  Default();
}

void RepickListBox::OnLButtonUp(UINT, CPoint point) {
  // A selection that changed on the way is told by the list itself.
  const int pressed = GetCurSel() == selectedAtPress_ ? selectedAtPress_ : LB_ERR;
  selectedAtPress_ = LB_ERR;
  Default();
  const int selected = GetCurSel();
  if (pressed == LB_ERR || selected != pressed) return;
  RECT item{};
  if (SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&item)) == LB_ERR ||
      !::PtInRect(&item, point)) {
    return;
  }
  ::SendMessage(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), LBN_SELCHANGE),
                reinterpret_cast<LPARAM>(m_hWnd));
}
