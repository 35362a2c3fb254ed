// The drop-down list of a combo box: shown below the field (above it when the screen ends), with the mouse
// captured and its own message loop until a choice, a click elsewhere, Escape or the loss of activation.
#include <algorithm>

#include "platform/controls/combo_box_control.h"
#include "platform/controls/list_box_control.h"

void ComboBoxControl::PlaceList() {
  RECT field;
  GetWindowRect(window(), &field);
  const int row = List().ItemHeight();
  int wanted = std::max(row + 2, created_height_ - FieldHeight());
  if (!(style() & CBS_NOINTEGRALHEIGHT)) wanted = (wanted - 2) / row * row + 2;  // whole rows only
  const int height = std::clamp(List().model().Count() * row + 2, row + 2, wanted);
  int top = field.bottom;
  if (top + height > kScreenHeight && field.top - height >= 0) top = field.top - height;
  SetWindowPos(list_, nullptr, field.left, top, field.right - field.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ComboBoxControl::CloseUp(bool choose) {
  chosen_ = choose;
  close_requested_ = true;
}

bool ComboBoxControl::OnDroppedKey(UINT key) {
  ListModel& model = List().model();
  const int count = model.Count();
  const int current = model.Current();
  int target = current;
  switch (key) {
    case VK_RETURN:
    case VK_F4:
    case VK_TAB: CloseUp(true); return true;
    case VK_ESCAPE: CloseUp(false); return true;
    case VK_UP: target = current < 0 ? 0 : current - 1; break;
    case VK_DOWN: target = current + 1; break;
    case VK_PRIOR: target = current - 8; break;
    case VK_NEXT: target = current + 8; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    default: return false;
  }
  if (count > 0) {
    target = std::clamp(target, 0, count - 1);
    model.Select(target);
    List().ScrollIntoView(target);
    List().ContentChanged();
  }
  return true;
}

bool ComboBoxControl::TrackMessage(const MSG& msg) {
  const bool mouse = (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
                     (msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCRBUTTONUP);
  if (mouse) {
    RECT list_rect;
    GetWindowRect(list_, &list_rect);
    RECT field;
    GetWindowRect(window(), &field);
    const bool over_list = PtInRect(&list_rect, msg.pt);
    switch (msg.message) {
      case WM_MOUSEMOVE:
        if (over_list) List().PointerAt(msg.pt);
        break;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        if (over_list && List().OnScrollBar(msg.pt)) {
          List().PressScrollBar(msg.pt);
          if (IsWindow(list_)) SetCapture(list_);
        } else if (over_list) {
          List().PointerAt(msg.pt);
        } else {
          CloseUp(false);
        }
        break;
      case WM_LBUTTONUP:
        if (over_list && !List().OnScrollBar(msg.pt)) {
          POINT point = msg.pt;
          ScreenToClient(list_, &point);
          if (List().ItemAt(point) >= 0) CloseUp(true);
        }
        break;
      case WM_MOUSEWHEEL: SendMessage(list_, WM_MOUSEWHEEL, msg.wParam, msg.lParam); break;
      default: break;
    }
    return true;
  }
  if (msg.message == WM_KEYDOWN) return OnDroppedKey(static_cast<UINT>(msg.wParam));
  if (msg.message == WM_SYSKEYDOWN && (msg.wParam == VK_UP || msg.wParam == VK_DOWN)) {
    CloseUp(true);
    return true;
  }
  if (msg.message == WM_CHAR && !editable()) {
    if (msg.wParam >= 0x20) {
      const char typed = static_cast<char>(msg.wParam);
      const int found = List().model().Find(List().model().Current(), std::string_view(&typed, 1), false);
      if (found >= 0) {
        List().model().Select(found);
        List().ScrollIntoView(found);
        List().ContentChanged();
      }
    }
    return true;
  }
  return false;
}

bool ComboBoxControl::PickByUser(const std::function<int(const ListModel&)>& which) {
  if (!FocusInside()) {
    SetFocus(edit_ ? edit_ : window());
    if (!alive()) return false;
  }
  if (kind() != CBS_SIMPLE && !Notify(CBN_DROPDOWN)) return false;
  const int index = which(List().model());
  if (index < 0) return false;
  ChooseByUser(index);
  return true;
}

void ComboBoxControl::DropDown() {
  if (dropped_ || kind() == CBS_SIMPLE || !IsWindowEnabled(window())) return;
  if (!FocusInside()) {
    SetFocus(edit_ ? edit_ : window());
    if (!alive() || !FocusInside()) return;
  }
  if (!Notify(CBN_DROPDOWN)) return;
  ListModel& model = List().model();
  if (edit_) {
    const int match = model.Find(-1, GetWindowTextString(edit_), true);
    if (match >= 0) model.Select(match);
  }
  selection_at_drop_ = model.Current();
  PlaceList();
  List().ScrollIntoView(selection_at_drop_);
  List().ContentChanged();
  dropped_ = true;
  close_requested_ = false;
  chosen_ = false;
  ShowWindow(list_, SW_SHOWNA);
  InvalidateRect(window(), nullptr, TRUE);
  SetCapture(list_);
  const HWND top = GetAncestor(window(), GA_ROOT);
  MSG msg;
  while (alive() && !close_requested_ && IsWindow(list_) && GetCapture() == list_ && GetActiveWindow() == top) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (TrackMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  if (!alive() || !IsWindow(list_)) return;
  dropped_ = false;
  if (GetCapture() == list_) ReleaseCapture();
  ShowWindow(list_, SW_HIDE);
  InvalidateRect(window(), nullptr, TRUE);
  const int chosen = model.Current();
  model.Select(selection_at_drop_);
  if (chosen_) {
    ChooseByUser(chosen);
  } else {
    List().ContentChanged();
  }
}
