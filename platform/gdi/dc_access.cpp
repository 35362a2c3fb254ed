#include "platform/gdi/dc_access.h"

PenSpec CurrentPen(const DeviceContext& dc) {
  const PenObject* pen = LookupPen(dc.State().pen);
  if (!pen) return {true, 1, 0};
  return {pen->Style() != PS_NULL, pen->Width(), pen->Color()};
}

FillSpec BrushFill(HBRUSH handle) {
  const BrushObject* brush = LookupBrush(handle);
  if (!brush) return {false, 0};
  return {!brush->IsHollow(), brush->Color()};
}

FillSpec CurrentFill(const DeviceContext& dc) { return BrushFill(dc.State().brush); }

const FontObject* CurrentFont(const DeviceContext& dc) { return LookupFont(dc.State().font); }
