#include "platform/controls/scroll_tracking.h"

#include "platform/core/api.h"

UINT ScrollCodeFor(ScrollPart part) {
  switch (part) {
    case ScrollPart::kLineUp: return SB_LINEUP;
    case ScrollPart::kPageUp: return SB_PAGEUP;
    case ScrollPart::kPageDown: return SB_PAGEDOWN;
    case ScrollPart::kLineDown: return SB_LINEDOWN;
    default: return SB_ENDSCROLL;
  }
}

int ScrolledPosition(const ScrollState& state, UINT code, int thumb_position, int page) {
  page = page > 0 ? page : 1;
  switch (code) {
    case SB_LINEUP: return state.Clamp(state.pos - 1);
    case SB_LINEDOWN: return state.Clamp(state.pos + 1);
    case SB_PAGEUP: return state.Clamp(state.pos - page);
    case SB_PAGEDOWN: return state.Clamp(state.pos + page);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return state.Clamp(thumb_position);
    case SB_TOP: return state.min;
    case SB_BOTTOM: return state.MaxPosition();
    default: return state.pos;
  }
}

void TrackScrollBar(HWND window, POINT press, ScrollTarget& target) {
  ScrollGeometry geometry = target.Layout();
  const ScrollPart part = geometry.HitTest(press);
  if (part == ScrollPart::kNone) return;
  const int grab = (geometry.vertical ? press.y : press.x) -
                   (geometry.vertical ? geometry.thumb.top : geometry.thumb.left);
  const int track_start = geometry.vertical ? geometry.line_up.bottom : geometry.line_up.right;
  int thumb_position = geometry.state.pos;
  SetCapture(window);
  if (part != ScrollPart::kThumb) target.Scroll(ScrollCodeFor(part), 0);
  MSG msg;
  while (IsWindow(window) && GetCapture() == window) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_LBUTTONUP) break;
    if (msg.message == WM_MOUSEMOVE && msg.hwnd == window) {
      if (part != ScrollPart::kThumb) continue;
      geometry = target.Layout();
      const int along = geometry.vertical ? GET_Y_LPARAM(msg.lParam) : GET_X_LPARAM(msg.lParam);
      const int position = geometry.PositionForThumb(along - grab - track_start);
      if (position != thumb_position) {
        thumb_position = position;
        target.Scroll(SB_THUMBTRACK, position);
      }
      continue;
    }
    // Other input waits for the release; everything else (painting, posted work) goes on.
    if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
        (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)) {
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  if (IsWindow(window) && GetCapture() == window) ReleaseCapture();
  if (!IsWindow(window)) return;
  if (part == ScrollPart::kThumb) target.Scroll(SB_THUMBPOSITION, thumb_position);
  if (IsWindow(window)) target.Scroll(SB_ENDSCROLL, 0);
}
