#include "platform/controls/control_drawing.h"

#include <algorithm>

#include "platform/core/api.h"
#include "platform/gdi/gdi.h"

namespace {

void Fill(HDC dc, int left, int top, int right, int bottom, int color) {
  RECT rect{left, top, right, bottom};
  FillRect(dc, &rect, GetSysColorBrush(color));
}

}  // namespace

void DrawRaisedBox(HDC dc, const RECT& r, bool pressed) {
  if (IsRectEmpty(&r)) return;
  Fill(dc, r.left, r.top, r.right, r.bottom, COLOR_BTNFACE);
  if (pressed) {
    RECT frame = r;
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_BTNSHADOW));
    return;
  }
  Fill(dc, r.left, r.top, r.right - 1, r.top + 1, COLOR_3DLIGHT);
  Fill(dc, r.left, r.top, r.left + 1, r.bottom - 1, COLOR_3DLIGHT);
  Fill(dc, r.left + 1, r.top + 1, r.right - 2, r.top + 2, COLOR_BTNHIGHLIGHT);
  Fill(dc, r.left + 1, r.top + 1, r.left + 2, r.bottom - 2, COLOR_BTNHIGHLIGHT);
  Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, COLOR_3DDKSHADOW);
  Fill(dc, r.right - 1, r.top, r.right, r.bottom, COLOR_3DDKSHADOW);
  Fill(dc, r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1, COLOR_BTNSHADOW);
  Fill(dc, r.right - 2, r.top + 1, r.right - 1, r.bottom - 1, COLOR_BTNSHADOW);
}

void DrawArrowGlyph(HDC dc, const RECT& r, ArrowDirection direction, bool enabled) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  const int size = std::max(1, std::min(width, height) / 4);  // rows of the triangle
  const int cx = r.left + width / 2;
  const int cy = r.top + height / 2;
  const int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
  for (int row = 0; row < size; ++row) {
    const int half = row;  // the tip row is one pixel, each next row two wider
    switch (direction) {
      case ArrowDirection::kUp:
        Fill(dc, cx - half, cy - size / 2 + row, cx + half + 1, cy - size / 2 + row + 1, color);
        break;
      case ArrowDirection::kDown:
        Fill(dc, cx - half, cy + size / 2 - row, cx + half + 1, cy + size / 2 - row + 1, color);
        break;
      case ArrowDirection::kLeft:
        Fill(dc, cx - size / 2 + row, cy - half, cx - size / 2 + row + 1, cy + half + 1, color);
        break;
      case ArrowDirection::kRight:
        Fill(dc, cx + size / 2 - row, cy - half, cx + size / 2 - row + 1, cy + half + 1, color);
        break;
    }
  }
}

void DrawScrollBar(HDC dc, const ScrollGeometry& geometry, HBRUSH track_brush, bool enabled) {
  const bool active = enabled && geometry.state.Scrollable();
  FillRect(dc, &geometry.bar, track_brush);
  DrawRaisedBox(dc, geometry.line_up);
  DrawRaisedBox(dc, geometry.line_down);
  DrawArrowGlyph(dc, geometry.line_up, geometry.vertical ? ArrowDirection::kUp : ArrowDirection::kLeft, active);
  DrawArrowGlyph(dc, geometry.line_down, geometry.vertical ? ArrowDirection::kDown : ArrowDirection::kRight,
                 active);
  if (active) DrawRaisedBox(dc, geometry.thumb);
}
