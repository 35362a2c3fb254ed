#include "platform/controls/static.h"

#include "platform/dialogs/control_paint.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kFontSlot = 0;

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

void Fill(HDC dc, const RECT& rect, int color_index) { FillRect(dc, &rect, GetSysColorBrush(color_index)); }

// Rectangles and frames: no text, no colour request.
bool PaintShape(HDC dc, DWORD kind, const RECT& client) {
  switch (kind) {
    case SS_BLACKRECT: Fill(dc, client, COLOR_WINDOWFRAME); return true;
    case SS_GRAYRECT: Fill(dc, client, COLOR_BTNSHADOW); return true;
    case SS_WHITERECT: Fill(dc, client, COLOR_WINDOW); return true;
    case SS_BLACKFRAME: DrawEdgeLines(dc, client, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME); return true;
    case SS_GRAYFRAME: DrawEdgeLines(dc, client, COLOR_BTNSHADOW, COLOR_BTNSHADOW); return true;
    case SS_WHITEFRAME: DrawEdgeLines(dc, client, COLOR_WINDOW, COLOR_WINDOW); return true;
    case SS_ETCHEDFRAME:
      DrawEdgeLines(dc, {client.left + 1, client.top + 1, client.right, client.bottom}, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT);
      DrawEdgeLines(dc, {client.left, client.top, client.right - 1, client.bottom - 1}, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
      return true;
    default: return false;
  }
}

void Paint(HWND window, HDC dc) {
  DWORD style = StyleOf(window);
  RECT client;
  GetClientRect(window, &client);
  if (PaintShape(dc, style & SS_TYPEMASK, client)) return;
  HBRUSH brush = RequestControlColors(window, dc, CTLCOLOR_STATIC);
  if (brush) FillRect(dc, &client, brush);
  if (!IsWindowEnabled(window)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SelectControlFont(dc, reinterpret_cast<HFONT>(GetWindowLongPtr(window, kFontSlot)));
  std::string text = GetWindowTextString(window);
  RECT area = client;
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &area, StaticTextFormat(style));
  if (style & SS_SUNKEN) DrawEdgeLines(dc, client, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
}

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST:
      if (!(StyleOf(window) & SS_NOTIFY)) return HTTRANSPARENT;
      break;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_SETFONT:
      SetWindowLongPtr(window, kFontSlot, static_cast<LONG_PTR>(wParam));
      if (LOWORD(static_cast<std::uintptr_t>(lParam))) InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_GETFONT: return GetWindowLongPtr(window, kFontSlot);
    case WM_SETTEXT: {
      LRESULT result = DefWindowProc(window, message, wParam, lParam);
      InvalidateRect(window, nullptr, FALSE);
      return result;
    }
    case WM_ENABLE: InvalidateRect(window, nullptr, FALSE); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      Paint(window, paint.hdc);
      EndPaint(window, &paint);
      return 0;
    }
    default: break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

UINT StaticTextFormat(DWORD style) {
  UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: return format | DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS;
    case SS_RIGHT: return format | DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS;
    case SS_LEFTNOWORDWRAP: return format | DT_LEFT | DT_EXPANDTABS;
    case SS_SIMPLE: return format | DT_LEFT | DT_SINGLELINE;
    default: return format | DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
  }
}

void RegisterStaticClass() {
  if (GetClassInfo(nullptr, "Static", nullptr)) return;
  WNDCLASS info;
  info.lpfnWndProc = &StaticProc;
  info.cbWndExtra = static_cast<int>(sizeof(LONG_PTR));
  info.hCursor = LoadCursor(nullptr, IDC_ARROW);
  info.lpszClassName = "Static";
  RegisterClass(&info);
}
