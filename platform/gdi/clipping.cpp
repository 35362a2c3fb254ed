#include "platform/gdi/clipping.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_constants.h"

namespace {

int Complexity(const Region& region) {
  if (region.Empty()) return NULLREGION;
  return region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The selected clip region in device pixels, or the DC's whole area when none is selected.
Region CurrentLimit(const DeviceContext& dc) {
  return dc.State().userClipSet ? dc.State().userClip : dc.Clip();
}

// Selects the current clip combined by `combine` with `rect` (logical units).
int CombineClip(HDC dc, const RECT& rect, void (Region::*combine)(const RECT&)) {
  DeviceContext* live = LookupDC(dc);
  if (!live) return ERROR;
  Region limit = CurrentLimit(*live);
  (limit.*combine)(live->ToDevice(rect));
  live->SetUserClip(&limit);
  return Complexity(live->Clip());
}

}  // namespace

int SelectClipRgn(HDC dc, const Region* region) {
  DeviceContext* live = LookupDC(dc);
  if (!live) return ERROR;
  if (!region) {
    live->SetUserClip(nullptr);
  } else {
    Region device = *region;
    device.Offset(live->Origin().x, live->Origin().y);
    live->SetUserClip(&device);
  }
  return Complexity(live->Clip());
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  return CombineClip(dc, RECT{left, top, right, bottom}, &Region::Intersect);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  return CombineClip(dc, RECT{left, top, right, bottom}, &Region::Subtract);
}

int GetClipBox(HDC dc, RECT* rect) {
  DeviceContext* live = LookupDC(dc);
  if (!live || !rect) return ERROR;
  *rect = live->Clip().Empty() ? RECT{} : live->ToLogical(live->Clip().Bounds());
  return Complexity(live->Clip());
}

BOOL PtVisible(HDC dc, int x, int y) {
  DeviceContext* live = LookupDC(dc);
  return live && live->Clip().Contains(live->ToDevice(POINT{x, y})) ? TRUE : FALSE;
}

BOOL RectVisible(HDC dc, const RECT* rect) {
  DeviceContext* live = LookupDC(dc);
  return live && rect && live->Clip().Intersects(live->ToDevice(*rect)) ? TRUE : FALSE;
}
