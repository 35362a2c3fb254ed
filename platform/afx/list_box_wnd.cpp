/*
 * Creates list box controls and reads item text into a std::string, sizing the buffer from
 * LB_GETTEXTLEN.
 */
#include "platform/afx/list_box_wnd.h"

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  RegisterListBoxClass();
  return CWnd::Create("ListBox", "", style | WS_CHILD, rect, parent, id);
}

void CListBox::GetText(int index, std::string& text) const {
  const int length = GetTextLen(index);
  // A negative length, such as LB_ERR for a bad index, gives empty text.
  if (length < 0) {
    text.clear();
    return;
  }
  // One extra byte holds the terminator that LB_GETTEXT writes; it is trimmed off afterwards.
  text.assign(static_cast<std::size_t>(length) + 1, '\0');
  GetText(index, text.data());
  text.resize(static_cast<std::size_t>(length));
}
