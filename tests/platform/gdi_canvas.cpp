#include "tests/platform/gdi_canvas.h"

#include <algorithm>

Canvas::Canvas(int width, int height, COLORREF background)
    : surface_(CreateImageSurface(width, height)),
      dc_(CreateSurfaceDC(surface_.get(), POINT{0, 0}, Region(RECT{0, 0, width, height}))) {
  Fill(background);
}

Canvas::~Canvas() { DeleteDC(dc_); }

void Canvas::Fill(COLORREF color) {
  for (int y = 0; y < SurfaceHeight(surface_.get()); ++y)
    for (int x = 0; x < SurfaceWidth(surface_.get()); ++x) WritePixel(surface_.get(), x, y, color);
}

std::string Canvas::Art() const {
  std::string art;
  for (int y = 0; y < SurfaceHeight(surface_.get()); ++y) {
    if (y) art += '\n';
    for (int x = 0; x < SurfaceWidth(surface_.get()); ++x) {
      const COLORREF c = Pixel(x, y);
      art += c == RGB(255, 255, 255) ? '.' : c == RGB(0, 0, 0) ? '#' : 'o';
    }
  }
  return art;
}

RECT Canvas::Ink(COLORREF background) const {
  RECT box{};
  bool any = false;
  for (int y = 0; y < SurfaceHeight(surface_.get()); ++y)
    for (int x = 0; x < SurfaceWidth(surface_.get()); ++x) {
      if (Pixel(x, y) == background) continue;
      box = any ? RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                       std::max<LONG>(box.bottom, y + 1)}
                : RECT{x, y, x + 1, y + 1};
      any = true;
    }
  return box;
}
