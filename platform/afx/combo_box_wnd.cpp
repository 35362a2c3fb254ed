#include "platform/afx/combo_box_wnd.h"

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  RegisterComboBoxClass();
  return CWnd::Create("ComboBox", "", style | WS_CHILD, rect, parent, id);
}

void CComboBox::GetLBText(int index, std::string& text) const {
  const int length = GetLBTextLen(index);
  if (length < 0) {
    text.clear();
    return;
  }
  text.assign(static_cast<std::size_t>(length) + 1, '\0');
  GetLBText(index, text.data());
  text.resize(static_cast<std::size_t>(length));
}
