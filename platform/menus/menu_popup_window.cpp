/*
 * Creates and paints the window of one open popup menu. Each window keeps a heap-allocated view
 * (its menu and highlighted item) in its single extra word. The view is created on WM_NCCREATE
 * from the create parameter and deleted on WM_NCDESTROY, and the accessors return -1 or null once
 * it is gone. Painting draws the menu from the view, so a highlight change only stores the index
 * and invalidates the window.
 */
#include "platform/menus/menu_popup_window.h"

#include <algorithm>
#include <memory>

#include "platform/core/api.h"
#include "platform/gdi/gdi.h"
#include "platform/menus/menu_drawing.h"

namespace {

constexpr const char* kPopupClass = "#MenuPopup";

struct PopupView {
  HMENU menu = nullptr;
  int highlighted = -1;
};

PopupView* ViewOf(HWND window) { return reinterpret_cast<PopupView*>(GetWindowLongPtr(window, 0)); }

LRESULT PopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // WM_NCCREATE arrives before any paint, so the view exists by the time WM_PAINT reads it.
    // lpCreateParams is the menu passed as CreateWindowEx's last argument.
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
      auto* view = new PopupView{static_cast<HMENU>(create->lpCreateParams)};
      SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(view));
      return TRUE;
    }
    case WM_NCDESTROY:
      delete ViewOf(window);
      // Clearing the slot makes later ViewOf calls return null rather than the freed view.
      SetWindowLongPtr(window, 0, 0);
      return 0;
    // Clicks never activate the popup, so the frame stays active. The tracker's loop stops as soon
    // as the frame is no longer the active window.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    // Reports the background as erased, so nothing is filled before WM_PAINT draws the menu.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      if (PopupView* view = ViewOf(window)) DrawPopupMenu(dc, view->menu, view->highlighted);
      EndPaint(window, &paint);
      return 0;
    }
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

void RegisterPopupClass() {
  WNDCLASS info;
  // A class that is already registered is left as it is, so repeated popups register it only once.
  if (GetClassInfo(nullptr, kPopupClass, &info)) return;
  info.lpfnWndProc = PopupProc;
  // The one LONG_PTR slot at offset 0 holds the PopupView pointer.
  info.cbWndExtra = sizeof(LONG_PTR);
  info.hCursor = LoadCursor(nullptr, IDC_ARROW);
  info.lpszClassName = kPopupClass;
  RegisterClass(&info);
}

}  // namespace

HWND CreateMenuPopupWindow(HWND owner, HMENU menu, POINT at) {
  RegisterPopupClass();
  const SIZE size = PopupSize(menu);
  // Keeps the whole popup on screen. For example, with a screen 640 wide, a popup 120 wide asked
  // at x 600 moves to 520. The max with 0 keeps the clamp's bounds ordered when the popup is wider
  // than the screen, which puts it at 0.
  at.x = std::clamp<LONG>(at.x, 0, std::max<LONG>(0, kScreenWidth - size.cx));
  at.y = std::clamp<LONG>(at.y, 0, std::max<LONG>(0, kScreenHeight - size.cy));
  HWND popup = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kPopupClass, "", WS_POPUP, at.x, at.y, size.cx,
                              size.cy, owner, nullptr, nullptr, menu);
  // SW_SHOWNA shows the popup without activating it.
  if (popup) ShowWindow(popup, SW_SHOWNA);
  return popup;
}

void SetPopupHighlight(HWND popup, int item) {
  PopupView* view = ViewOf(popup);
  if (!view || view->highlighted == item) return;
  view->highlighted = item;
  // The whole window is redrawn, without erasing, from the new index.
  InvalidateRect(popup, nullptr, FALSE);
}

int PopupHighlight(HWND popup) {
  PopupView* view = ViewOf(popup);
  return view ? view->highlighted : -1;
}

HMENU PopupMenuOf(HWND popup) {
  PopupView* view = ViewOf(popup);
  return view ? view->menu : nullptr;
}
