#include "platform/core/window_state.h"

#include <algorithm>

#include "platform/core/backend.h"
#include "platform/core/cursor.h"
#include "platform/core/focus.h"
#include "platform/core/input.h"
#include "platform/core/message.h"
#include "platform/core/messages.h"
#include "platform/core/paint.h"
#include "platform/core/styles.h"
#include "platform/core/window.h"
#include "platform/core/window_store.h"

namespace {

// A disabled window ends the modes of the capture holder among itself and its descendants: WM_CANCELMODE,
// then the capture goes (WM_CAPTURECHANGED) even when the holder kept it.
void CancelModeUnder(HWND disabled) {
  HWND holder = GetCapture();
  if (!IsSelfOrDescendant(disabled, holder)) return;
  SendMessage(holder, WM_CANCELMODE, 0, 0);
  if (GetCapture() == holder) ReleaseCapture();
}

bool PointerWithin(const RECT& screen_rect) {
  POINT pointer;
  GetCursorPos(&pointer);
  return PtInRect(&screen_rect, pointer);
}

bool ShowActivates(int command) {
  return command == SW_SHOW || command == SW_SHOWNORMAL || command == SW_RESTORE || command == SW_SHOWMAXIMIZED;
}

void RedrawWhole(HWND handle) {
  RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void SetVisible(HWND handle, bool visible) {
  Window* window = FindWindowRecord(handle);
  if (!window || bool(window->style & WS_VISIBLE) == visible) return;
  SendMessage(handle, WM_SHOWWINDOW, visible, 0);
  window = FindWindowRecord(handle);
  if (!window) return;
  RECT screen = ScreenRect(*window);
  if (visible) {
    window->style |= WS_VISIBLE;
    RedrawWhole(handle);
  } else {
    window->style &= ~WS_VISIBLE;
    InvalidateUncovered(handle, screen);
  }
  if (IsTopLevel(*window)) CurrentBackend().TopLevelShown(handle, visible);
  if (PointerWithin(screen)) QueueSyntheticMove();
}

}  // namespace

BOOL ShowWindow(HWND handle, int command) {
  Window* window = FindWindowRecord(handle);
  if (!window) return FALSE;
  BOOL was_visible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
  bool top_level = IsTopLevel(*window);
  if (command == SW_HIDE) {
    SetVisible(handle, false);
    if (top_level && IsSelfOrDescendant(handle, GetActiveWindow())) ActivateOtherThan(handle);
    return was_visible;
  }
  bool minimize = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
  if (minimize) {
    window->style |= WS_MINIMIZE;
  } else if (command == SW_RESTORE || command == SW_SHOWNORMAL) {
    window->style &= ~WS_MINIMIZE;
  }
  if (top_level && !was_visible) RaiseTopLevel(handle);
  SetVisible(handle, true);
  window = FindWindowRecord(handle);
  if (!window) return was_visible;
  if (top_level) {
    if (minimize && IsSelfOrDescendant(handle, GetActiveWindow())) {
      ActivateOtherThan(handle);
    } else if (ShowActivates(command) && !(window->style & WS_DISABLED)) {
      ActivateWindow(handle, WA_ACTIVE);
    }
  }
  return was_visible;
}

BOOL IsWindowVisible(HWND handle) {
  Window* window = FindWindowRecord(handle);
  return window && IsVisibleOnScreen(*window) ? TRUE : FALSE;
}

BOOL IsIconic(HWND handle) {
  Window* window = FindWindowRecord(handle);
  return window && (window->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND handle, BOOL enable) {
  Window* window = FindWindowRecord(handle);
  if (!window) return FALSE;
  BOOL was_disabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
  if (bool(enable) == !was_disabled) return was_disabled;
  if (enable) {
    window->style &= ~WS_DISABLED;
  } else {
    window->style |= WS_DISABLED;
    if (IsSelfOrDescendant(handle, GetFocus())) SetFocus(nullptr);
    CancelModeUnder(handle);
  }
  SendMessage(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return was_disabled;
}

BOOL IsWindowEnabled(HWND handle) {
  Window* window = FindWindowRecord(handle);
  return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL GetWindowRect(HWND handle, RECT* rect) {
  Window* window = FindWindowRecord(handle);
  if (!window || !rect) return FALSE;
  *rect = ScreenRect(*window);
  return TRUE;
}

BOOL GetClientRect(HWND handle, RECT* rect) {
  Window* window = FindWindowRecord(handle);
  if (!window || !rect) return FALSE;
  *rect = ClientRectLocal(*window);
  return TRUE;
}

BOOL SetWindowPos(HWND handle, HWND insert_after, int x, int y, int width, int height, UINT flags) {
  Window* window = FindWindowRecord(handle);
  if (!window) return FALSE;
  bool top_level = IsTopLevel(*window);
  RECT old_screen = ScreenRect(*window);
  RECT old_client = ClientRectLocal(*window);
  RECT rect = window->rect;
  if (!(flags & SWP_NOMOVE)) OffsetRect(&rect, x - rect.left, y - rect.top);
  if (!(flags & SWP_NOSIZE)) {
    rect.right = rect.left + std::max(0, width);
    rect.bottom = rect.top + std::max(0, height);
  }
  bool moved = rect.left != window->rect.left || rect.top != window->rect.top;
  bool sized = (rect.right - rect.left) != (window->rect.right - window->rect.left) ||
               (rect.bottom - rect.top) != (window->rect.bottom - window->rect.top);
  window->rect = rect;
  if (sized || (flags & SWP_FRAMECHANGED)) RecalculateClientArea(handle);
  window = FindWindowRecord(handle);
  if (!window) return FALSE;

  bool restacked = false;
  if (!(flags & SWP_NOZORDER)) {
    if (top_level) {
      RaiseTopLevel(handle);
      restacked = true;
    } else if (Window* parent = FindWindowRecord(window->parent)) {
      auto& siblings = parent->children;
      std::erase(siblings, handle);
      auto at = siblings.end();
      if (insert_after == HWND_TOP || insert_after == HWND_TOPMOST) {
        at = siblings.begin();
      } else if (insert_after != HWND_BOTTOM) {
        auto found = std::find(siblings.begin(), siblings.end(), insert_after);
        if (found != siblings.end()) at = found + 1;
      }
      siblings.insert(at, handle);
      restacked = true;
    }
  }
  if (top_level) {
    if (sized) ResizeSurface(handle);
    if (moved || sized) CurrentBackend().TopLevelMoved(handle, ScreenRect(*window));
  }
  if ((window->style & WS_VISIBLE) && !(flags & SWP_NOREDRAW)) {
    if (!top_level && (moved || sized || restacked)) {
      InvalidateUncovered(handle, old_screen);
      RedrawWhole(handle);
    } else if (top_level && (sized || (flags & SWP_FRAMECHANGED))) {
      RedrawWhole(handle);
    }
  }
  RECT client = ClientRectLocal(*window);
  if (sized || !EqualRect(&client, &old_client)) {
    SendMessage(handle, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  }
  if (moved && IsWindow(handle)) {
    Window* current = FindWindowRecord(handle);
    SendMessage(handle, WM_MOVE, 0,
                MAKELPARAM(static_cast<WORD>(current->rect.left + current->client.left),
                           static_cast<WORD>(current->rect.top + current->client.top)));
  }
  if (flags & SWP_SHOWWINDOW) ShowWindow(handle, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(handle, SW_HIDE);
  if (Window* current = FindWindowRecord(handle)) {
    if (top_level && restacked && !(flags & SWP_NOACTIVATE) && IsVisibleOnScreen(*current) &&
        !(current->style & WS_DISABLED)) {
      ActivateWindow(handle, WA_ACTIVE);
    }
    if ((moved || sized) && IsVisibleOnScreen(*current) &&
        (PointerWithin(old_screen) || PointerWithin(ScreenRect(*current)))) {
      QueueSyntheticMove();
    }
  }
  return TRUE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(handle, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND handle) {
  return SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void RaiseTopLevel(HWND handle) {
  auto& tops = WindowStore::Get().top_levels();
  if (std::find(tops.begin(), tops.end(), handle) == tops.end()) return;
  std::erase(tops, handle);
  tops.insert(tops.begin(), handle);
  // The windows it owns stay above it, in their own order.
  std::vector<HWND> owned;
  for (HWND top : tops) {
    if (Window* record = FindWindowRecord(top); record && record->owner == handle) owned.push_back(top);
  }
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) RaiseTopLevel(*it);
}

bool IsSelfOrDescendant(HWND ancestor, HWND handle) {
  return handle && ancestor && (handle == ancestor || IsChild(ancestor, handle));
}

BOOL ClientToScreen(HWND handle, POINT* point) {
  Window* window = FindWindowRecord(handle);
  if (!window || !point) return FALSE;
  POINT origin = ClientOriginOnScreen(*window);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND handle, POINT* point) {
  Window* window = FindWindowRecord(handle);
  if (!window || !point) return FALSE;
  POINT origin = ClientOriginOnScreen(*window);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  POINT from_origin, to_origin;
  if (Window* window = FindWindowRecord(from)) from_origin = ClientOriginOnScreen(*window);
  if (Window* window = FindWindowRecord(to)) to_origin = ClientOriginOnScreen(*window);
  int dx = from_origin.x - to_origin.x;
  int dy = from_origin.y - to_origin.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

int MapWindowPoints(HWND from, HWND to, RECT* rect) {
  return MapWindowPoints(from, to, reinterpret_cast<POINT*>(rect), 2);
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return kScreenWidth;
    case SM_CYSCREEN: return kScreenHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 20;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 8;
    default: return 0;
  }
}

DWORD GetVersion() { return 4; }
