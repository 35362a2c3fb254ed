#include "platform/controls/scroll_bar_control.h"

#include "platform/controls/control_drawing.h"

LRESULT ScrollBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ControlWindowProc<ScrollBarControl>(window, message, wParam, lParam);
}

ScrollBarControl::ScrollBarControl(HWND window, const CREATESTRUCT&) : ControlBase(window) { state_.max = 100; }

ScrollGeometry ScrollBarControl::Layout() {
  RECT client;
  GetClientRect(window(), &client);
  return LayoutScrollBar(client, vertical(), state_);
}

void ScrollBarControl::Scroll(UINT code, int position) {
  const UINT message = vertical() ? WM_VSCROLL : WM_HSCROLL;
  if (HWND parent = NotifyTarget()) {
    SendMessage(parent, message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(position)),
                reinterpret_cast<LPARAM>(window()));
  }
}

void ScrollBarControl::Redraw(BOOL redraw) {
  if (redraw) InvalidateRect(window(), nullptr, TRUE);
}

void ScrollBarControl::Paint(HDC dc) {
  HBRUSH brush = PrepareColors(dc, CTLCOLOR_SCROLLBAR);
  DrawScrollBar(dc, Layout(), brush, IsWindowEnabled(window()));
}

LRESULT ScrollBarControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandlePaintMessage(message, &result)) return result;
  switch (message) {
    case WM_ENABLE:
      Redraw(TRUE);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      TrackScrollBar(window(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, *this);
      return 0;
    case WM_KEYDOWN: {
      static constexpr std::pair<UINT, UINT> kKeys[] = {
          {VK_UP, SB_LINEUP},   {VK_LEFT, SB_LINEUP},   {VK_DOWN, SB_LINEDOWN}, {VK_RIGHT, SB_LINEDOWN},
          {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM}};
      for (const auto& [key, code] : kKeys) {
        if (key == wParam) {
          Scroll(code, 0);
          if (alive()) Scroll(SB_ENDSCROLL, 0);
          return 0;
        }
      }
      break;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case SBM_SETPOS: {
      const int previous = state_.pos;
      state_.pos = state_.Clamp(static_cast<int>(wParam));
      Redraw(static_cast<BOOL>(lParam));
      return previous;
    }
    case SBM_GETPOS: return state_.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      SCROLLINFO info;
      info.fMask = SIF_RANGE;
      info.nMin = static_cast<int>(wParam);
      info.nMax = static_cast<int>(lParam);
      state_.Set(info);
      Redraw(message == SBM_SETRANGEREDRAW);
      return state_.pos;
    }
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<int*>(wParam) = state_.min;
      if (lParam) *reinterpret_cast<int*>(lParam) = state_.max;
      return 0;
    case SBM_SETSCROLLINFO:
      if (lParam) state_.Set(*reinterpret_cast<const SCROLLINFO*>(lParam));
      Redraw(static_cast<BOOL>(wParam));
      return state_.pos;
    case SBM_GETSCROLLINFO:
      if (lParam) state_.Get(reinterpret_cast<SCROLLINFO*>(lParam));
      return TRUE;
    default: break;
  }
  return DefWindowProc(window(), message, wParam, lParam);
}
