#include "platform/gdi/drawing.h"

#include "platform/gdi/dc_access.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/rop.h"
#include "platform/gdi/surface_white.h"

namespace {

constexpr int kMaxPolylinePoints = 1 << 20;

RECT Normalized(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  return {left, top, right, bottom};
}

// Draws the shape `draw` in `rect` (logical units) with the DC's pen, brush and raster operation.
BOOL DrawShape(HDC dc, const RECT& rect,
               void (Painter::*draw)(const Region&, const RECT&, const PenSpec&, const FillSpec&, int)) {
  DeviceContext* live = LookupDC(dc);
  if (!live) return FALSE;
  (live->Target().*draw)(live->Clip(), live->ToDevice(rect), CurrentPen(*live), CurrentFill(*live),
                         live->State().rop2);
  return TRUE;
}

}  // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  DeviceContext* live = LookupDC(dc);
  if (!live) return FALSE;
  if (previous) *previous = live->State().position;
  live->State().position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  DeviceContext* live = LookupDC(dc);
  if (!live) return FALSE;
  const POINT from = live->ToDevice(live->State().position);
  live->State().position = {x, y};
  live->Target().Line(live->Clip(), from, live->ToDevice(POINT{x, y}), CurrentPen(*live), live->State().rop2);
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, POINT* position) {
  DeviceContext* live = LookupDC(dc);
  if (!live || !position) return FALSE;
  *position = live->State().position;
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  DeviceContext* live = LookupDC(dc);
  if (!live || !points || count < 2 || count > kMaxPolylinePoints) return FALSE;
  const PenSpec pen = CurrentPen(*live);
  for (int i = 0; i + 1 < count; ++i)
    live->Target().Line(live->Clip(), live->ToDevice(points[i]), live->ToDevice(points[i + 1]), pen,
                        live->State().rop2);
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return DrawShape(dc, Normalized(left, top, right, bottom), &Painter::Rectangle);
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  return DrawShape(dc, Normalized(left, top, right, bottom), &Painter::Ellipse);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* live = LookupDC(dc);
  const FillSpec fill = BrushFill(brush);
  if (!live || !rect || !LookupBrush(brush)) return 0;
  if (fill.visible) live->Target().PatBlt(live->Clip(), live->ToDevice(*rect), fill.color, PATCOPY);
  return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* live = LookupDC(dc);
  const FillSpec fill = BrushFill(brush);
  if (!live || !rect || !LookupBrush(brush)) return 0;
  if (!fill.visible || rect->right <= rect->left || rect->bottom <= rect->top) return 1;
  const RECT r = live->ToDevice(*rect);
  const RECT edges[] = {{r.left, r.top, r.right, r.top + 1},
                        {r.left, r.bottom - 1, r.right, r.bottom},
                        {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                        {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
  for (const RECT& edge : edges) live->Target().PatBlt(live->Clip(), edge, fill.color, PATCOPY);
  return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
  DeviceContext* live = LookupDC(dc);
  if (!live || !rect) return FALSE;
  live->Target().PatBlt(live->Clip(), live->ToDevice(*rect), 0, DSTINVERT);
  return TRUE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  DeviceContext* live = LookupDC(dc);
  if (!live) return FALSE;
  const FillSpec fill = CurrentFill(*live);
  const RECT r = Normalized(x, y, x + width, y + height);
  live->Target().PatBlt(live->Clip(), live->ToDevice(r), fill.color, rop);
  return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  DeviceContext* live = LookupDC(dc);
  if (!live) return CLR_INVALID;
  return live->Target().SetPixel(live->Clip(), live->ToDevice(POINT{x, y}), color & 0xFFFFFF);
}

COLORREF GetPixel(HDC dc, int x, int y) {
  DeviceContext* live = LookupDC(dc);
  if (!live) return CLR_INVALID;
  return live->Target().GetPixel(live->Clip(), live->ToDevice(POINT{x, y}));
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  DeviceContext* live = LookupDC(dc);
  if (!live || !rect) return FALSE;
  live->Target().InvertDottedFrame(live->Clip(), live->ToDevice(*rect));
  return TRUE;
}

int SetROP2(HDC dc, int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return ExchangeStateField(dc, &DcState::rop2, mode, 0);
}

int GetROP2(HDC dc) { return StateField(dc, &DcState::rop2, 0); }

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
  DeviceContext* to = LookupDC(dest);
  DeviceContext* from = source ? LookupDC(source) : nullptr;
  if (!to || width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0) return FALSE;
  const FillSpec fill = CurrentFill(*to);
  const RECT target = to->ToDevice(RECT{x, y, x + width, y + height});
  if (!Rop3UsesSource(rop)) {
    to->Target().PatBlt(to->Clip(), target, fill.color, rop);
    return TRUE;
  }
  if (!from || !from->Surface()) return FALSE;
  PayAllWhite(from->Surface());
  const RECT origin = from->ToDevice(RECT{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight});
  to->Target().Blit(to->Clip(), target, from->Surface(), origin, rop, fill.color);
  return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  return StretchBlt(dest, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

