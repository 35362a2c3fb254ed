/*
 * Creates a scroll bar as a child control and reads its scroll settings through SBM_GETSCROLLINFO.
 */
#include "platform/afx/scroll_bar_wnd.h"

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  RegisterScrollBarClass();
  return CWnd::Create("ScrollBar", "", style | WS_CHILD, rect, parent, id);
}

BOOL CScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) const {
  if (!info) return FALSE;
  // The control fills only the fields named in mask.
  info->fMask = mask;
  return static_cast<BOOL>(SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
}
