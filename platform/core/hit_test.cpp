#include "platform/core/hit_test.h"

#include "platform/core/message.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/core/window.h"
#include "platform/core/window_state.h"
#include "platform/core/window_store.h"

namespace {

bool Covers(const Window& window, POINT screen) {
  RECT rect = ScreenRect(window);
  return PtInRect(&rect, screen);
}

bool HitWithin(HWND handle, POINT screen, HitResult* result) {
  Window* window = FindWindowRecord(handle);
  if (!window) return false;
  POINT origin = ClientOriginOnScreen(*window);
  RECT client = ClientRectLocal(*window);
  OffsetRect(&client, origin.x, origin.y);
  if (PtInRect(&client, screen)) {
    std::vector<HWND> children = window->children;
    for (HWND child : children) {
      Window* record = FindWindowRecord(child);
      if (!record || !(record->style & WS_VISIBLE) || (record->style & WS_DISABLED) || !Covers(*record, screen)) {
        continue;
      }
      if (HitWithin(child, screen, result)) return true;
    }
  }
  LRESULT code = SendMessage(handle, WM_NCHITTEST, 0,
                             MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
  if (code == HTTRANSPARENT || !IsWindow(handle)) return false;
  *result = {handle, code};
  return true;
}

}  // namespace

HitResult HitTestScreen(POINT screen) {
  std::vector<HWND> tops = WindowStore::Get().top_levels();
  for (HWND top : tops) {
    Window* window = FindWindowRecord(top);
    if (!window || !(window->style & WS_VISIBLE) || !Covers(*window, screen)) continue;
    if (window->style & WS_DISABLED) return {top, HTERROR};
    HitResult result;
    if (HitWithin(top, screen, &result)) return result;
  }
  return {};
}

HWND WindowFromPoint(POINT screen) { return HitTestScreen(screen).window; }

HWND ChildWindowFromPointEx(HWND parent, POINT client_point, UINT flags) {
  Window* window = FindWindowRecord(parent);
  if (!window) return nullptr;
  RECT client = ClientRectLocal(*window);
  if (!PtInRect(&client, client_point)) return nullptr;
  for (HWND child : window->children) {
    Window* record = FindWindowRecord(child);
    if (!record || !PtInRect(&record->rect, client_point)) continue;
    if ((flags & CWP_SKIPINVISIBLE) && !(record->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (record->style & WS_DISABLED)) continue;
    return child;
  }
  return parent;
}
