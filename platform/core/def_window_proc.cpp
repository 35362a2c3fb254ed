#include <cstring>

#include "platform/core/cursor.h"
#include "platform/core/focus.h"
#include "platform/core/keys.h"
#include "platform/core/menu_bar_hooks.h"
#include "platform/core/message.h"
#include "platform/core/messages.h"
#include "platform/core/paint.h"
#include "platform/core/styles.h"
#include "platform/core/window.h"
#include "platform/core/window_state.h"
#include "platform/core/window_store.h"
#include "platform/gdi/gdi.h"

namespace {

MenuBarHooks& Hooks() {
  static MenuBarHooks hooks;
  return hooks;
}

// The client area within the window rectangle `rect` (same coordinates).
void CalculateClient(const Window& window, RECT* rect) {
  if (!IsTopLevel(window)) {
    if (window.ex_style & WS_EX_CLIENTEDGE) InflateRect(rect, -2, -2);
    if (window.style & WS_BORDER) InflateRect(rect, -1, -1);
  } else if (window.menu) {
    rect->top += GetSystemMetrics(SM_CYMENU);
  }
  if (window.style & WS_VSCROLL) rect->right -= GetSystemMetrics(SM_CXVSCROLL);
  if (window.style & WS_HSCROLL) rect->bottom -= GetSystemMetrics(SM_CYHSCROLL);
  if (rect->right < rect->left) rect->right = rect->left;
  if (rect->bottom < rect->top) rect->bottom = rect->top;
}

LRESULT HitTest(const Window& window, POINT screen) {
  RECT whole = ScreenRect(window);
  if (!PtInRect(&whole, screen)) return HTNOWHERE;
  POINT origin = ClientOriginOnScreen(window);
  RECT client = ClientRectLocal(window);
  OffsetRect(&client, origin.x, origin.y);
  if (PtInRect(&client, screen)) return HTCLIENT;
  RECT bar = MenuBarRect(window.handle);
  OffsetRect(&bar, whole.left, whole.top);
  if (PtInRect(&bar, screen)) return HTMENU;
  if ((window.style & WS_VSCROLL) && screen.x >= client.right && screen.y < client.bottom) return HTVSCROLL;
  if ((window.style & WS_HSCROLL) && screen.y >= client.bottom && screen.x < client.right) return HTHSCROLL;
  return HTBORDER;
}

void Line(HDC dc, int left, int top, int right, int bottom, int color_index) {
  RECT rect{left, top, right, bottom};
  FillRect(dc, &rect, GetSysColorBrush(color_index));
}

void PaintFrame(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window) return;
  HDC dc = GetWindowDC(handle);
  int width = window->rect.right - window->rect.left;
  int height = window->rect.bottom - window->rect.top;
  int inset = 0;
  if (!IsTopLevel(*window) && (window->ex_style & WS_EX_CLIENTEDGE)) {
    Line(dc, 0, 0, width, 1, COLOR_BTNSHADOW);
    Line(dc, 0, 0, 1, height, COLOR_BTNSHADOW);
    Line(dc, 0, height - 1, width, height, COLOR_BTNHIGHLIGHT);
    Line(dc, width - 1, 0, width, height, COLOR_BTNHIGHLIGHT);
    Line(dc, 1, 1, width - 1, 2, COLOR_3DDKSHADOW);
    Line(dc, 1, 1, 2, height - 1, COLOR_3DDKSHADOW);
    Line(dc, 1, height - 2, width - 1, height - 1, COLOR_3DLIGHT);
    Line(dc, width - 2, 1, width - 1, height - 1, COLOR_3DLIGHT);
    inset = 2;
  }
  if (!IsTopLevel(*window) && (window->style & WS_BORDER)) {
    RECT frame{inset, inset, width - inset, height - inset};
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  RECT bar = MenuBarRect(handle);
  if (!IsRectEmpty(&bar)) {
    if (Hooks().paint) {
      Hooks().paint(handle, dc, bar);
    } else {
      FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
    }
  }
  ReleaseDC(handle, dc);
}

LRESULT DefaultSetCursor(HWND handle, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowRecord(handle);
  if (!window) return FALSE;
  if (!IsTopLevel(*window) && SendMessage(window->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
  window = FindWindowRecord(handle);
  if (!window) return FALSE;
  auto hit = static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  if (hit == HTCLIENT) {
    if (HCURSOR cursor = window->window_class->info.hCursor) {
      SetCursor(cursor);
      return TRUE;
    }
    return FALSE;
  }
  if (hit != HTERROR) SetCursor(LoadCursor(nullptr, IDC_ARROW));
  return FALSE;
}

LRESULT DefaultColors(HDC dc, UINT kind) {
  bool white = kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX;
  int background = white ? COLOR_WINDOW : COLOR_3DFACE;
  SetTextColor(dc, GetSysColor(white ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(background));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

HWND Root(HWND handle) { return GetAncestor(handle, GA_ROOT); }

bool g_alt_alone = false;

}  // namespace

void SetMenuBarHooks(const MenuBarHooks& hooks) { Hooks() = hooks; }
const MenuBarHooks& GetMenuBarHooks() { return Hooks(); }

RECT MenuBarRect(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window || !IsTopLevel(*window) || !window->menu) return {};
  return {0, 0, window->rect.right - window->rect.left, window->client.top};
}

LRESULT DefWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowRecord(handle);
  if (!window) return 0;
  switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_NCCALCSIZE: CalculateClient(*window, reinterpret_cast<RECT*>(lParam)); return 0;
    case WM_NCHITTEST: return HitTest(*window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT: PaintFrame(handle); return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_SETCURSOR: return DefaultSetCursor(handle, wParam, lParam);
    case WM_MOUSEACTIVATE:
      if (!IsTopLevel(*window)) {
        if (LRESULT answer = SendMessage(window->parent, WM_MOUSEACTIVATE, wParam, lParam)) return answer;
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(handle);
      return 0;
    case WM_SETTEXT: {
      const char* text = reinterpret_cast<const char*>(lParam);
      window->text = text ? text : "";
      if (IsTopLevel(*window)) CurrentBackend().TopLevelTitle(handle, window->text);
      return TRUE;
    }
    case WM_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      std::size_t count = std::min(window->text.size(), static_cast<std::size_t>(wParam - 1));
      std::memcpy(buffer, window->text.data(), count);
      buffer[count] = '\0';
      return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(window->text.size());
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(handle, &paint);
      EndPaint(handle, &paint);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH brush = ResolveBrush(window->window_class->info.hbrBackground);
      if (!brush) return 0;
      RECT client = ClientRectLocal(*window);
      FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
      return 1;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return DefaultColors(reinterpret_cast<HDC>(wParam), message - WM_CTLCOLORMSGBOX);
    case WM_CLOSE: DestroyWindow(handle); return 0;
    case WM_CANCELMODE:
      if (GetCapture() == handle) ReleaseCapture();
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(handle, WM_CLOSE, 0, 0); return 0;
        case SC_MINIMIZE: ShowWindow(handle, SW_MINIMIZE); return 0;
        case SC_RESTORE: ShowWindow(handle, SW_RESTORE); return 0;
        case SC_KEYMENU:
          if (GetMenu(handle) && GetMenuBarHooks().track_key) {
            GetMenuBarHooks().track_key(handle, static_cast<unsigned char>(lParam));
          }
          return 0;
        default: return 0;
      }
    case WM_SYSKEYDOWN:
      g_alt_alone = wParam == VK_MENU;
      if (wParam == VK_F4 && (lParam & (1 << 29))) SendMessage(Root(handle), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSKEYUP:
      if ((wParam == VK_MENU && g_alt_alone) || wParam == VK_F10) {
        SendMessage(Root(handle), WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      g_alt_alone = false;
      return 0;
    case WM_SYSCHAR:
      if (wParam != ' ') SendMessage(Root(handle), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
      return 0;
    case WM_NCLBUTTONDOWN:
      if (wParam == static_cast<WPARAM>(HTMENU) && GetMenuBarHooks().track_click) {
        GetMenuBarHooks().track_click(handle, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      }
      return 0;
    case WM_MOUSEWHEEL:
      if (!IsTopLevel(*window)) return SendMessage(window->parent, message, wParam, lParam);
      return 0;
    default: return 0;
  }
}
