#include "platform/controls/list_box_control.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWheelLines = 3;

const char* TextArgument(LPARAM lParam) { return lParam ? reinterpret_cast<const char*>(lParam) : ""; }

}  // namespace

LRESULT ListBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ControlWindowProc<ListBoxControl>(window, message, wParam, lParam);
}

ListBoxControl* ListBoxControl::From(HWND window) { return dynamic_cast<ListBoxControl*>(ControlBase::Of(window)); }

ListBoxControl::ListBoxControl(HWND window, const CREATESTRUCT& create)
    : ControlBase(window),
      model_(create.style & LBS_SORT, create.style & LBS_MULTIPLESEL),
      vbar_(window),
      wants_scroll_bar_(create.style & WS_VSCROLL) {}

bool ListBoxControl::notifies() const { return (style() & LBS_NOTIFY) || has_owner_control(); }

int ListBoxControl::VisibleRows() const {
  RECT client;
  GetClientRect(window(), &client);
  return std::max(1, static_cast<int>(client.bottom) / ItemHeight());
}

RECT ListBoxControl::ItemRect(int index) const {
  RECT client;
  GetClientRect(window(), &client);
  const int top = (index - top_) * ItemHeight();
  return {0, top, client.right, top + ItemHeight()};
}

int ListBoxControl::ItemAt(POINT point) const {
  RECT client;
  GetClientRect(window(), &client);
  if (!PtInRect(&client, point)) return -1;
  const int index = top_ + point.y / ItemHeight();
  return index < model_.Count() ? index : -1;
}

void ListBoxControl::Invalidate() {
  if (redraw_) InvalidateRect(window(), nullptr, TRUE);
}

void ListBoxControl::SetTop(int top) {
  top = std::clamp(top, 0, std::max(0, model_.Count() - VisibleRows()));
  if (top == top_) return;
  top_ = top;
  Invalidate();
  UpdateScrollBar();
}

void ListBoxControl::ScrollIntoView(int index) {
  if (!model_.Valid(index)) return;
  const int visible = VisibleRows();
  if (index < top_) SetTop(index);
  else if (index >= top_ + visible) SetTop(index - visible + 1);
}

void ListBoxControl::ContentChanged() {
  caret_ = std::clamp(caret_, 0, std::max(0, model_.Count() - 1));
  top_ = std::clamp(top_, 0, std::max(0, model_.Count() - VisibleRows()));
  Invalidate();
}

void ListBoxControl::UpdateScrollBar() {
  if (!wants_scroll_bar_) return;
  const int visible = VisibleRows();
  const bool needed = model_.Count() > visible;
  const bool shown = style() & WS_VSCROLL;
  if (needed != shown && !(style() & LBS_DISABLENOSCROLL)) {
    SetWindowLong(window(), GWL_STYLE, static_cast<LONG>(needed ? style() | WS_VSCROLL : style() & ~WS_VSCROLL));
    SetWindowPos(window(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RedrawWindow(window(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
  }
  ScrollState state;
  state.max = std::max(0, model_.Count() - 1);
  state.page = static_cast<UINT>(visible);
  state.pos = top_;
  vbar_.Set(state);
}

void ListBoxControl::Scroll(UINT code, int position) {
  SetTop(ScrolledPosition(vbar_.state(), code, position, VisibleRows()));
}

void ListBoxControl::FontChanged() {
  HDC dc = GetDC(window());
  SelectObject(dc, font());
  metrics_.Measure(dc);
  ReleaseDC(window(), dc);
  FitWholeRows();
  ContentChanged();
}

void ListBoxControl::FitWholeRows() {
  if ((style() & LBS_NOINTEGRALHEIGHT) || created_client_height_ <= 0) return;
  RECT client, outer;
  GetClientRect(window(), &client);
  GetWindowRect(window(), &outer);
  const int rows = std::max(1, created_client_height_ / ItemHeight());
  const int height = (outer.bottom - outer.top) - client.bottom + rows * ItemHeight();
  if (height == outer.bottom - outer.top) return;
  SetWindowPos(window(), nullptr, 0, 0, outer.right - outer.left, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool ListBoxControl::SelectByUser(int index) {
  const int before = model_.Current();
  model_.Select(index);
  if (model_.Valid(index)) caret_ = index;
  ScrollIntoView(index);
  Invalidate();
  if (model_.Current() != before && notifies()) return Notify(LBN_SELCHANGE);
  return alive();
}

bool ListBoxControl::OnScrollBar(POINT screen_point) const {
  POINT point = screen_point;
  ScreenToClient(window(), &point);
  RECT bar = vbar_.BarRect();
  return PtInRect(&bar, point);
}

bool ListBoxControl::ClickItemByUser(int index) {
  if (!model_.multiple()) return SelectByUser(index);
  if (!model_.Valid(index)) return alive();
  caret_ = index;
  model_.SetSelected(index, !model_.IsSelected(index));
  Invalidate();
  return notifies() ? Notify(LBN_SELCHANGE) : alive();
}

void ListBoxControl::PointerAt(POINT screen_point) {
  POINT point = screen_point;
  ScreenToClient(window(), &point);
  const int index = ItemAt(point);
  if (index >= 0 && index != model_.Current()) {
    model_.Select(index);
    caret_ = index;
    Invalidate();
  }
}

LRESULT ListBoxControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleFontOrPaintMessage(message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_CREATE: {
      RECT client;
      GetClientRect(window(), &client);
      created_client_height_ = client.bottom;
      FontChanged();
      return 0;
    }
    case WM_SIZE:
      ContentChanged();
      return 0;
    case WM_SETREDRAW:
      redraw_ = wParam != 0;
      Invalidate();
      return 0;
    case WM_NCCALCSIZE:
      if ((style() & WS_POPUP) && (style() & WS_BORDER)) InflateRect(reinterpret_cast<RECT*>(lParam), -1, -1);
      return DefWindowProc(window(), message, wParam, lParam);
    case WM_NCPAINT: {
      DefWindowProc(window(), message, wParam, lParam);
      if ((style() & WS_POPUP) && (style() & WS_BORDER)) {
        RECT frame;
        GetWindowRect(window(), &frame);
        OffsetRect(&frame, -frame.left, -frame.top);
        HDC dc = GetWindowDC(window());
        FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(window(), dc);
      }
      vbar_.Paint();
      return 0;
    }
    case WM_NCLBUTTONDOWN:
      if (wParam == static_cast<WPARAM>(HTVSCROLL)) {
        vbar_.Press({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, *this);
        return 0;
      }
      break;
    case WM_MOUSEACTIVATE:
      if (style() & WS_POPUP) return MA_NOACTIVATE;
      break;
    case WM_VSCROLL:
      Scroll(LOWORD(wParam), static_cast<std::int16_t>(HIWORD(wParam)));
      return 0;
    case WM_MOUSEWHEEL:
      SetTop(top_ - static_cast<std::int16_t>(HIWORD(wParam)) / 120 * kWheelLines);
      return 0;
    case WM_ENABLE:
      Invalidate();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      focused_ = message == WM_SETFOCUS;
      Invalidate();
      if (style() & LBS_NOTIFY) Notify(focused_ ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnMouseDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONUP:
      OnMouseUp();
      return 0;
    case WM_CAPTURECHANGED:
      if (pressing_ && reinterpret_cast<HWND>(lParam) != window()) OnMouseUp();
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(static_cast<UINT>(wParam));
      return 0;
    case WM_CHAR:
      OnChar(static_cast<unsigned char>(wParam));
      return 0;
    default:
      if ((message >= LB_ADDSTRING && message <= LB_FINDSTRINGEXACT) || message == LB_ADDSTRINGS) return HandleListMessage(message, wParam, lParam);
      break;
  }
  return DefWindowProc(window(), message, wParam, lParam);
}

LRESULT ListBoxControl::AddedAt(int index) {
  if (index < 0) return LB_ERR;
  ContentChanged();
  return index;
}

LRESULT ListBoxControl::HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  switch (message) {
    case LB_ADDSTRING: return AddedAt(model_.Add(TextArgument(lParam)));
    case LB_INSERTSTRING: return AddedAt(model_.Insert(index, TextArgument(lParam)));
    case LB_ADDSTRINGS: {
      const int count = model_.AddMany(std::move(*reinterpret_cast<ListTexts*>(lParam)));
      ContentChanged();
      return count;
    }
    case LB_DELETESTRING: {
      const int left = model_.Delete(index);
      if (left < 0) return LB_ERR;
      ContentChanged();
      return left;
    }
    case LB_RESETCONTENT:
      model_.Clear();
      top_ = caret_ = 0;
      ContentChanged();
      return 0;
    case LB_SETSEL: {
      if (!model_.multiple()) return LB_ERR;
      const int item = static_cast<int>(lParam);
      if (item == -1) {
        model_.SetAllSelected(wParam != 0);
      } else if (model_.Valid(item)) {
        model_.SetSelected(item, wParam != 0);
      } else {
        return LB_ERR;
      }
      Invalidate();
      return 0;
    }
    case LB_SETCURSEL:
      if (model_.multiple()) return LB_ERR;
      model_.Select(index);
      if (model_.Valid(index)) caret_ = index;
      ScrollIntoView(index);
      Invalidate();
      return model_.Valid(index) ? index : LB_ERR;
    case LB_GETSEL: return model_.Valid(index) ? (model_.IsSelected(index) ? 1 : 0) : LB_ERR;
    case LB_GETCURSEL:
      if (model_.multiple()) return model_.Count() > 0 ? caret_ : LB_ERR;
      return model_.Current();
    case LB_GETTEXT: {
      if (!model_.Valid(index) || !lParam) return LB_ERR;
      const std::string_view text = model_.Item(index).text;
      std::memcpy(reinterpret_cast<char*>(lParam), text.data(), text.size() + 1);
      return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN: return model_.Valid(index) ? static_cast<LRESULT>(model_.Item(index).text.size()) : LB_ERR;
    case LB_GETCOUNT: return model_.Count();
    case LB_SELECTSTRING: {
      if (model_.multiple()) return LB_ERR;
      const int found = model_.Find(index, TextArgument(lParam), false);
      if (found < 0) return LB_ERR;
      model_.Select(found);
      caret_ = found;
      ScrollIntoView(found);
      Invalidate();
      return found;
    }
    case LB_GETTOPINDEX: return top_;
    case LB_SETTOPINDEX:
      if (!model_.Valid(index)) return LB_ERR;
      SetTop(index);
      return 0;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: return model_.Find(index, TextArgument(lParam), message == LB_FINDSTRINGEXACT);
    case LB_GETSELCOUNT: return model_.multiple() ? model_.SelectedCount() : LB_ERR;
    case LB_GETSELITEMS: {
      if (!model_.multiple() || !lParam) return LB_ERR;
      std::vector<int> selected = model_.SelectedItems();
      const std::size_t count = std::min(selected.size(), static_cast<std::size_t>(wParam));
      std::copy_n(selected.begin(), count, reinterpret_cast<int*>(lParam));
      return static_cast<LRESULT>(count);
    }
    case LB_SETTABSTOPS: {
      const auto* stops = reinterpret_cast<const int*>(lParam);
      tab_stops_.assign(stops, stops ? stops + wParam : stops);
      Invalidate();
      return TRUE;
    }
    case LB_GETITEMRECT:
      if (!model_.Valid(static_cast<int>(wParam)) || !lParam) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(index);
      return 1;
    case LB_GETITEMDATA: return model_.Valid(index) ? model_.Item(index).data : LB_ERR;
    case LB_SETITEMDATA:
      if (!model_.Valid(index)) return LB_ERR;
      model_.SetData(index, lParam);
      return 0;
    case LB_SETCARETINDEX:
      if (!model_.Valid(index)) return LB_ERR;
      caret_ = index;
      ScrollIntoView(index);
      Invalidate();
      return 0;
    case LB_GETCARETINDEX: return caret_;
    case LB_GETITEMHEIGHT: return ItemHeight();
    default: return 0;
  }
}
