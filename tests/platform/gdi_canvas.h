// A small white surface with a DC on it, and its pixels as text rows for readable expectations.
#pragma once

#include <string>

#include "platform/gdi/gdi.h"

class Canvas {
 public:
  Canvas(int width, int height, COLORREF background = RGB(255, 255, 255));
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  cairo_surface_t* surface() const { return surface_.get(); }
  COLORREF Pixel(int x, int y) const { return ReadPixel(surface_.get(), x, y); }
  void Fill(COLORREF color);
  // One line per row: '.' white, '#' black, 'o' any other colour.
  std::string Art() const;
  // Bounding box of the pixels that are not `background`; all zero when none.
  RECT Ink(COLORREF background = RGB(255, 255, 255)) const;

 private:
  SurfacePtr surface_;
  HDC dc_;
};
