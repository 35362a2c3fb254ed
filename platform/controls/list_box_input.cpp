// Mouse and keyboard input of the list box.
#include <algorithm>

#include "platform/controls/list_box_control.h"

void ListBoxControl::OnMouseDown(POINT point, bool double_click) {
  // The list of a simple combo box leaves the focus in the combo box.
  HWND focus_target = has_owner_control() ? NotifyTarget() : window();
  // The capture comes first, so a box raised by the focus change cancels the press.
  SetCapture(window());
  if (GetFocus() != window() && !IsChild(focus_target, GetFocus())) {
    SetFocus(focus_target);
    if (!alive() || GetCapture() != window()) return;
  }
  const int index = ItemAt(point);
  pressing_ = true;
  double_click_ = double_click && index >= 0;
  selection_at_press_ = model_.Current();
  if (index >= 0) {
    caret_ = index;
    if (model_.multiple()) {
      if (!ClickItemByUser(index)) return;
    } else {
      model_.Select(index);
      ScrollIntoView(index);
      Invalidate();
    }
  }
}

void ListBoxControl::OnMouseMove(POINT point) {
  if (!pressing_ || model_.multiple() || GetCapture() != window()) return;
  RECT client;
  GetClientRect(window(), &client);
  point.x = std::clamp<LONG>(point.x, 0, std::max<LONG>(0, client.right - 1));
  point.y = std::clamp<LONG>(point.y, 0, std::max<LONG>(0, client.bottom - 1));
  const int index = ItemAt(point);
  if (index >= 0 && index != model_.Current()) {
    model_.Select(index);
    caret_ = index;
    Invalidate();
  }
}

void ListBoxControl::OnMouseUp() {
  if (!pressing_) return;
  pressing_ = false;
  const bool double_click = double_click_;
  if (GetCapture() == window()) ReleaseCapture();
  if (!model_.multiple() && model_.Current() != selection_at_press_ && notifies() && !Notify(LBN_SELCHANGE)) return;
  if (double_click && notifies()) Notify(LBN_DBLCLK);
}

void ListBoxControl::MoveCaret(int index) {
  if (model_.Count() == 0) return;
  index = std::clamp(index, 0, model_.Count() - 1);
  if (model_.multiple()) {
    caret_ = index;
    ScrollIntoView(index);
    Invalidate();
    return;
  }
  SelectByUser(index);
}

void ListBoxControl::OnKeyDown(UINT key) {
  const int from = model_.multiple() ? caret_ : model_.Current();
  const int page = std::max(1, VisibleRows() - 1);
  switch (key) {
    case VK_UP: MoveCaret(from < 0 ? 0 : from - 1); return;
    case VK_DOWN: MoveCaret(from + 1); return;
    case VK_PRIOR: MoveCaret(from - page); return;
    case VK_NEXT: MoveCaret(from + page); return;
    case VK_HOME: MoveCaret(0); return;
    case VK_END: MoveCaret(model_.Count() - 1); return;
    default: return;
  }
}

void ListBoxControl::OnChar(unsigned char character) {
  if (model_.multiple()) {
    if (character == ' ' && model_.Valid(caret_)) {
      model_.SetSelected(caret_, !model_.IsSelected(caret_));
      Invalidate();
      if (notifies()) Notify(LBN_SELCHANGE);
    }
    return;
  }
  if (character < 0x20) return;
  const char typed = static_cast<char>(character);
  const int found = model_.Find(model_.Current(), std::string_view(&typed, 1), false);
  if (found >= 0) SelectByUser(found);
}
