#include "platform/controls/combo_box_control.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/controls/control_drawing.h"
#include "platform/controls/list_box_control.h"

namespace {

constexpr int kBorder = 2;

// Combo box messages that are the list's own.
constexpr std::array<std::pair<UINT, UINT>, 12> kListMessages = {{
    {CB_ADDSTRING, LB_ADDSTRING},
    {CB_DELETESTRING, LB_DELETESTRING},
    {CB_GETCOUNT, LB_GETCOUNT},
    {CB_GETCURSEL, LB_GETCURSEL},
    {CB_GETLBTEXT, LB_GETTEXT},
    {CB_GETLBTEXTLEN, LB_GETTEXTLEN},
    {CB_INSERTSTRING, LB_INSERTSTRING},
    {CB_FINDSTRING, LB_FINDSTRING},
    {CB_GETITEMDATA, LB_GETITEMDATA},
    {CB_SETITEMDATA, LB_SETITEMDATA},
    {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT},
    {CB_ADDSTRINGS, LB_ADDSTRINGS},
}};

void Fill(HDC dc, int left, int top, int right, int bottom, int color) {
  RECT rect{left, top, right, bottom};
  FillRect(dc, &rect, GetSysColorBrush(color));
}

// A sunken two-pixel frame just inside `r`.
void DrawSunkenFrame(HDC dc, const RECT& r) {
  Fill(dc, r.left, r.top, r.right, r.top + 1, COLOR_BTNSHADOW);
  Fill(dc, r.left, r.top, r.left + 1, r.bottom, COLOR_BTNSHADOW);
  Fill(dc, r.left + 1, r.top + 1, r.right - 1, r.top + 2, COLOR_3DDKSHADOW);
  Fill(dc, r.left + 1, r.top + 1, r.left + 2, r.bottom - 1, COLOR_3DDKSHADOW);
  Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, COLOR_BTNHIGHLIGHT);
  Fill(dc, r.right - 1, r.top, r.right, r.bottom, COLOR_BTNHIGHLIGHT);
  Fill(dc, r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1, COLOR_3DLIGHT);
  Fill(dc, r.right - 2, r.top + 1, r.right - 1, r.bottom - 1, COLOR_3DLIGHT);
}

}  // namespace

LRESULT ComboBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ControlWindowProc<ComboBoxControl>(window, message, wParam, lParam);
}

ComboBoxControl* ComboBoxControl::From(HWND window) {
  return dynamic_cast<ComboBoxControl*>(ControlBase::Of(window));
}

ComboBoxControl::ComboBoxControl(HWND window, const CREATESTRUCT& create)
    : ControlBase(window), created_height_(create.cy) {}

ListBoxControl& ComboBoxControl::List() const { return *ListBoxControl::From(list_); }

void ComboBoxControl::CreateParts(const CREATESTRUCT& create) {
  const DWORD sort = (create.style & CBS_SORT) ? LBS_SORT : 0;
  if (editable()) {
    const DWORD scroll = (create.style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0;
    const DWORD border = kind() == CBS_SIMPLE ? WS_BORDER : 0;
    edit_ = CreateWindowEx(0, "Edit", create.lpszName, WS_CHILD | WS_VISIBLE | scroll | border, 0, 0, 0, 0,
                           window(), reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kComboEditId)), nullptr,
                           nullptr);
    if (auto* part = ControlBase::Of(edit_)) part->set_owner_control(window());
  }
  const DWORD list_style = kind() == CBS_SIMPLE ? WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY
                                                : WS_POPUP | WS_BORDER | WS_VSCROLL;
  // The combo box sizes its list itself.
  const DWORD list_height = LBS_NOINTEGRALHEIGHT;
  // A popup's menu argument would be a menu bar: only the child list gets an id.
  HMENU id = kind() == CBS_SIMPLE ? reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kComboListId)) : nullptr;
  // The drop-down list tracks the pointer like a menu: a tool window, which the display grabs the pointer for.
  const DWORD ex_style = kind() == CBS_SIMPLE ? 0 : WS_EX_TOOLWINDOW;
  list_ = CreateWindowEx(ex_style, "ListBox", "", list_style | list_height | sort, 0, 0, 0, 0, window(), id, nullptr, nullptr);
  if (auto* part = ListBoxControl::From(list_)) {
    part->set_owner_control(window());
    part->set_tracks_pointer(kind() != CBS_SIMPLE);
  }
}

int ComboBoxControl::FieldHeight() const { return field_height_; }

RECT ComboBoxControl::ButtonRect() const {
  if (kind() == CBS_SIMPLE) return {};
  RECT client;
  GetClientRect(window(), &client);
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  return {std::max(kBorder, static_cast<int>(client.right) - kBorder - width), kBorder, client.right - kBorder,
          client.bottom - kBorder};
}

RECT ComboBoxControl::TextRect() const {
  RECT client;
  GetClientRect(window(), &client);
  if (kind() == CBS_SIMPLE) return {0, 0, client.right, FieldHeight()};
  return {kBorder, kBorder, ButtonRect().left, client.bottom - kBorder};
}

void ComboBoxControl::Arrange() {
  RECT window_rect;
  GetWindowRect(window(), &window_rect);
  const int width = window_rect.right - window_rect.left;
  if (kind() == CBS_SIMPLE) {
    const int height = window_rect.bottom - window_rect.top;
    MoveWindow(edit_, 0, 0, width, FieldHeight(), TRUE);
    MoveWindow(list_, 0, FieldHeight(), width, std::max(0, height - FieldHeight()), TRUE);
    return;
  }
  if (window_rect.bottom - window_rect.top != FieldHeight()) {
    SetWindowPos(window(), nullptr, 0, 0, width, FieldHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (edit_) {
    RECT text = TextRect();
    InflateRect(&text, -1, -1);
    MoveWindow(edit_, text.left, text.top, text.right - text.left, text.bottom - text.top, TRUE);
  }
}

void ComboBoxControl::FontChanged() {
  HDC dc = GetDC(window());
  SelectObject(dc, font());
  TextMetrics metrics;
  metrics.Measure(dc);
  ReleaseDC(window(), dc);
  field_height_ = metrics.LineHeight() + 2 * kBorder + 4;
  const auto font_handle = reinterpret_cast<WPARAM>(font());
  if (edit_) SendMessage(edit_, WM_SETFONT, font_handle, FALSE);
  SendMessage(list_, WM_SETFONT, font_handle, FALSE);
  Arrange();
  InvalidateRect(window(), nullptr, TRUE);
}

void ComboBoxControl::SetEditText(const std::string& text) {
  setting_edit_ = true;
  SetWindowText(edit_, text.c_str());
  setting_edit_ = false;
  SendMessage(edit_, EM_SETSEL, 0, -1);
}

void ComboBoxControl::ShowSelection() {
  const int current = List().model().Current();
  if (editable()) {
    SetEditText(current >= 0 ? std::string(List().model().Item(current).text) : std::string());
  } else {
    InvalidateRect(window(), nullptr, TRUE);
  }
}

bool ComboBoxControl::ChooseByUser(int index) {
  const int before = List().model().Current();
  List().model().Select(index);
  List().ScrollIntoView(index);
  List().ContentChanged();
  if (List().model().Current() != before && !Notify(CBN_SELCHANGE)) return false;
  ShowSelection();
  return alive();
}

bool ComboBoxControl::FocusInside() const {
  HWND focus = GetFocus();
  return focus && (focus == window() || focus == edit_ || focus == list_);
}

void ComboBoxControl::FocusChanged(bool gained) {
  if (gained == has_focus_ || (!gained && FocusInside())) return;
  has_focus_ = gained;
  InvalidateRect(window(), nullptr, TRUE);
  if (!gained && dropped_) CloseUp(false);
  Notify(gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

bool ComboBoxControl::OnKey(UINT key, bool alt) {
  if (kind() != CBS_SIMPLE && ((alt && (key == VK_DOWN || key == VK_UP)) || (!alt && key == VK_F4))) {
    DropDown();
    return true;
  }
  if (alt) return false;
  const ListModel& model = List().model();
  const int current = model.Current();
  const int page = 8;
  int target = current;
  switch (key) {
    case VK_UP: target = current < 0 ? 0 : current - 1; break;
    case VK_DOWN: target = current + 1; break;
    case VK_PRIOR: target = current - page; break;
    case VK_NEXT: target = current + page; break;
    case VK_HOME:
      if (editable()) return false;
      target = 0;
      break;
    case VK_END:
      if (editable()) return false;
      target = model.Count() - 1;
      break;
    default: return false;
  }
  if (model.Count() > 0) ChooseByUser(std::clamp(target, 0, model.Count() - 1));
  return true;
}

LRESULT ComboBoxControl::OnChildCommand(WPARAM wParam, LPARAM lParam) {
  const UINT code = HIWORD(wParam);
  const auto from = reinterpret_cast<HWND>(lParam);
  if (from == edit_ && edit_) {
    if (code == EN_SETFOCUS) FocusChanged(true);
    if (code == EN_KILLFOCUS) FocusChanged(false);
    if (code == EN_CHANGE && !setting_edit_) Notify(CBN_EDITCHANGE);
  } else if (from == list_ && kind() == CBS_SIMPLE) {
    if (code == LBN_SELCHANGE && Notify(CBN_SELCHANGE)) ShowSelection();
    if (code == LBN_DBLCLK) Notify(CBN_DBLCLK);
  }
  return 0;
}

void ComboBoxControl::Paint(HDC dc) {
  if (kind() == CBS_SIMPLE) return;
  RECT client;
  GetClientRect(window(), &client);
  DrawSunkenFrame(dc, client);
  const bool enabled = IsWindowEnabled(window());
  RECT text = TextRect();
  HBRUSH brush = PrepareColors(dc, editable() ? CTLCOLOR_EDIT : CTLCOLOR_LISTBOX);
  FillRect(dc, &text, brush);
  if (!editable()) {
    const int current = List().model().Current();
    RECT inner = text;
    InflateRect(&inner, -1, -1);
    const bool highlighted = has_focus_ && !dropped_;
    if (highlighted) {
      FillRect(dc, &inner, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    if (current >= 0) {
      SelectObject(dc, font());
      SetBkMode(dc, TRANSPARENT);
      const std::string_view item = List().model().Item(current).text;
      RECT cell = inner;
      cell.left += 1;
      DrawText(dc, item.data(), static_cast<int>(item.size()), &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (highlighted) DrawFocusRect(dc, &inner);
  }
  RECT button = ButtonRect();
  DrawRaisedBox(dc, button, dropped_);
  DrawArrowGlyph(dc, button, ArrowDirection::kDown, enabled);
}

LRESULT ComboBoxControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleFontOrPaintMessage(message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_CREATE:
      CreateParts(*reinterpret_cast<const CREATESTRUCT*>(lParam));
      FontChanged();
      return 0;
    case WM_DESTROY:
      if (IsWindow(list_) && kind() != CBS_SIMPLE) DestroyWindow(list_);
      break;
    case WM_SIZE:
      Arrange();
      return 0;
    case WM_ENABLE:
      if (edit_) EnableWindow(edit_, static_cast<BOOL>(wParam));
      InvalidateRect(window(), nullptr, TRUE);
      return 0;
    case WM_SETFOCUS:
      if (edit_) {
        SetFocus(edit_);
      } else {
        FocusChanged(true);
      }
      return 0;
    case WM_KILLFOCUS:
      FocusChanged(false);
      return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (edit_ ? DLGC_HASSETSEL : 0);
    case EM_SETSEL: return edit_ ? SendMessage(edit_, message, wParam, lParam) : 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (!FocusInside()) SetFocus(edit_ ? edit_ : window());
      if (!alive()) return 0;
      POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT button = ButtonRect();
      if (kind() == CBS_DROPDOWNLIST || PtInRect(&button, point)) DropDown();
      return 0;
    }
    case WM_KEYDOWN:
      if (OnKey(static_cast<UINT>(wParam), false)) return 0;
      break;
    case WM_SYSKEYDOWN:
      // The default processing still sees the key, so the Alt press no longer counts as a menu key.
      OnKey(static_cast<UINT>(wParam), true);
      break;
    case WM_CHAR:
      if (!editable() && wParam >= 0x20) {
        const char typed = static_cast<char>(wParam);
        const int found = List().model().Find(List().model().Current(), std::string_view(&typed, 1), false);
        if (found >= 0) ChooseByUser(found);
      }
      return 0;
    case kPartKeyMessage: return OnKey(static_cast<UINT>(wParam), lParam != 0) ? 1 : 0;
    case WM_COMMAND: return OnChildCommand(wParam, lParam);
    case WM_SETTEXT: {
      const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      if (edit_) {
        SetEditText(text);
        return TRUE;
      }
      const int found = List().model().Find(-1, text, true);
      if (found < 0) return CB_ERR;
      List().model().Select(found);
      InvalidateRect(window(), nullptr, TRUE);
      return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      if (edit_) return SendMessage(edit_, message, wParam, lParam);
      const int current = List().model().Current();
      if (message == WM_GETTEXTLENGTH) return current >= 0 ? SendMessage(list_, LB_GETTEXTLEN, current, 0) : 0;
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      const std::string_view text = current >= 0 ? List().model().Item(current).text : std::string_view();
      const std::size_t count = std::min(text.size(), static_cast<std::size_t>(wParam) - 1);
      std::copy_n(text.begin(), count, buffer);
      buffer[count] = '\0';
      return static_cast<LRESULT>(count);
    }
    default:
      if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        LRESULT answer = NotifyTarget() ? SendMessage(NotifyTarget(), message, wParam,
                                                      reinterpret_cast<LPARAM>(window()))
                                        : 0;
        return answer ? answer : DefWindowProc(window(), message, wParam, lParam);
      }
      if ((message >= CB_GETEDITSEL && message <= CB_FINDSTRINGEXACT) || message == CB_ADDSTRINGS) return HandleComboMessage(message, wParam, lParam);
      break;
  }
  return DefWindowProc(window(), message, wParam, lParam);
}

LRESULT ComboBoxControl::HandleComboMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  for (const auto& [combo, list] : kListMessages) {
    if (combo == message) return SendMessage(list_, list, wParam, lParam);
  }
  switch (message) {
    case CB_RESETCONTENT:
      SendMessage(list_, LB_RESETCONTENT, 0, 0);
      ShowSelection();
      return CB_OKAY;
    case CB_SETCURSEL:
    case CB_SELECTSTRING: {
      LRESULT index = SendMessage(list_, message == CB_SETCURSEL ? LB_SETCURSEL : LB_SELECTSTRING, wParam, lParam);
      if (message == CB_SETCURSEL || index >= 0) ShowSelection();
      return index;
    }
    case CB_SHOWDROPDOWN:
      if (wParam) {
        DropDown();
      } else if (dropped_) {
        CloseUp(false);
      }
      return TRUE;
    case CB_GETDROPPEDSTATE: return dropped_ ? TRUE : FALSE;
    case CB_LIMITTEXT: return edit_ ? SendMessage(edit_, EM_LIMITTEXT, wParam, 0) : CB_ERR;
    case CB_GETEDITSEL: return edit_ ? SendMessage(edit_, EM_GETSEL, wParam, lParam) : CB_ERR;
    case CB_SETEDITSEL: {
      if (!edit_) return CB_ERR;
      auto end_of = [](WORD value) { return value == 0xFFFF ? -1 : static_cast<LPARAM>(value); };
      const auto packed = static_cast<std::uintptr_t>(lParam);
      SendMessage(edit_, EM_SETSEL, static_cast<WPARAM>(end_of(LOWORD(packed))), end_of(HIWORD(packed)));
      return TRUE;
    }
    case CB_GETITEMHEIGHT: return List().ItemHeight();
    case CB_GETDROPPEDCONTROLRECT:
      if (lParam) {
        PlaceList();
        GetWindowRect(list_, reinterpret_cast<RECT*>(lParam));
      }
      return CB_OKAY;
    default: return CB_ERR;
  }
}
