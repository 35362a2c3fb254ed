#include "platform/controls/window_scroll_bar.h"

#include "platform/controls/control_drawing.h"
#include "platform/core/api.h"
#include "platform/gdi/gdi.h"

void WindowScrollBar::Set(const ScrollState& state) {
  ScrollState clamped = state;
  clamped.pos = clamped.Clamp(clamped.pos);
  bool changed = clamped.min != state_.min || clamped.max != state_.max || clamped.page != state_.page ||
                 clamped.pos != state_.pos;
  state_ = clamped;
  if (changed) Paint();
}

RECT WindowScrollBar::BarRect() const {
  if (!(GetWindowLong(window_, GWL_STYLE) & WS_VSCROLL)) return {};
  RECT client;
  GetClientRect(window_, &client);
  return {client.right, 0, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
}

void WindowScrollBar::Paint() const {
  RECT bar = BarRect();
  if (IsRectEmpty(&bar) || !IsWindowVisible(window_)) return;
  // Client coordinates to window coordinates.
  POINT client_origin{0, 0};
  ClientToScreen(window_, &client_origin);
  RECT window_rect;
  GetWindowRect(window_, &window_rect);
  OffsetRect(&bar, client_origin.x - window_rect.left, client_origin.y - window_rect.top);
  HDC dc = GetWindowDC(window_);
  DrawScrollBar(dc, LayoutScrollBar(bar, true, state_), GetSysColorBrush(COLOR_SCROLLBAR),
                IsWindowEnabled(window_));
  ReleaseDC(window_, dc);
}

void WindowScrollBar::Press(POINT screen_point, ScrollTarget& target) const {
  POINT point = screen_point;
  ScreenToClient(window_, &point);
  TrackScrollBar(window_, point, target);
}
