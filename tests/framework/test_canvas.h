// A small surface with a DC on it whose pixels read back as text, one character per pixel, and bitmap
// resources registered for one test.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

// '.' marks the canvas colour; other colours map to the characters given, unknown ones to '?'.
using ColorLegend = std::map<COLORREF, char>;

class TestCanvas {
 public:
  TestCanvas(int width, int height, COLORREF background);
  ~TestCanvas();
  TestCanvas(const TestCanvas&) = delete;
  TestCanvas& operator=(const TestCanvas&) = delete;

  HDC dc() const { return dc_; }
  COLORREF Pixel(int x, int y) const { return ReadPixel(surface_.get(), x, y); }
  // One string per row.
  std::vector<std::string> Art(const ColorLegend& legend) const;

 private:
  COLORREF background_;
  SurfacePtr surface_;
  HDC dc_;
};

// A bitmap resource of the given rows of colours, registered until destruction.
class ScopedBitmap {
 public:
  ScopedBitmap(std::string name, const std::vector<std::vector<COLORREF>>& rows);
  ~ScopedBitmap();
  ScopedBitmap(const ScopedBitmap&) = delete;
  ScopedBitmap& operator=(const ScopedBitmap&) = delete;

 private:
  std::string name_;
};
