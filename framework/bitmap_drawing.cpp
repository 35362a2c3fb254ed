#include "framework/bitmap_drawing.h"

#include "framework/missing_bitmap_report.h"
#include "platform/afx/dc.h"
#include "platform/core/api.h"
#include "platform/gdi/gdi.h"

namespace {

bool CanBlit(HDC dc) { return (GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT) != 0; }

// The four bands of `outer` around `inner`, which lies inside it.
void FillSurround(HDC dc, const RECT& outer, const RECT& inner, HBRUSH brush) {
  const RECT bands[] = {
      {outer.left, outer.top, outer.right, inner.top},
      {outer.left, inner.bottom, outer.right, outer.bottom},
      {outer.left, inner.top, inner.left, inner.bottom},
      {inner.right, inner.top, outer.right, inner.bottom},
  };
  for (const RECT& band : bands)
    if (band.left < band.right && band.top < band.bottom) FillRect(dc, &band, brush);
}

}  // namespace

int DrawBitmap(HDC dc, std::string_view bitmap_name, int x, int y, int width, int height, DWORD rop,
               int draw_mode) {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(bitmap_name)) {
    ReportMissingBitmap(bitmap_name);
    return 0;
  }
  CDC memory;
  if (!memory.CreateCompatibleDC(CDC::FromHandle(dc))) return 0;
  CBitmap* previous = memory.SelectObject(&bitmap);
  if (!previous) return 0;
  BITMAP size;
  bitmap.GetBitmap(&size);

  if (draw_mode == kDrawCentred && width >= size.bmWidth && height >= size.bmHeight) {
    const RECT outer{x, y, x + width, y + height};
    const int left = x + (width - size.bmWidth) / 2;
    const int top = y + (height - size.bmHeight) / 2;
    const RECT inner{left, top, left + size.bmWidth, top + size.bmHeight};
    FillSurround(dc, outer, inner, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    BitBlt(dc, left, top, size.bmWidth, size.bmHeight, memory, 0, 0, rop);
  } else {
    StretchBlt(dc, x, y, width, height, memory, 0, 0, size.bmWidth, size.bmHeight, rop);
  }
  memory.SelectObject(previous);
  return 1;
}

int DrawBitmapItem(const DRAWITEMSTRUCT* item, std::string_view bitmap_name, int draw_mode) {
  if (!CanBlit(item->hDC)) return 0;
  const RECT& r = item->rcItem;
  return DrawBitmap(item->hDC, bitmap_name, r.left, r.top, r.right - r.left, r.bottom - r.top, SRCCOPY,
                    draw_mode);
}

int DrawBitmapAtControl(HWND window, const PAINTSTRUCT* paint, std::string_view bitmap_name, int control_id,
                        int draw_mode) {
  if (!CanBlit(paint->hdc)) return 0;
  HWND control = GetDlgItem(window, control_id);
  if (!control) return 0;
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, window, &r);
  RECT overlap;
  if (!IntersectRect(&overlap, &r, &paint->rcPaint)) return 1;
  return DrawBitmap(paint->hdc, bitmap_name, r.left, r.top, r.right - r.left, r.bottom - r.top, SRCCOPY,
                    draw_mode);
}
