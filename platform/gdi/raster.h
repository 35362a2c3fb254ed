// Pixel coverage of lines and shapes as horizontal spans, without anti-aliasing. Only the pixels inside
// `within` are given (spans cut to it): rows and columns outside it are never visited, so a shape costs what
// it can touch there, however far its coordinates reach.
#pragma once

#include <vector>

#include "platform/types.h"

struct Span {
  int y;
  int left;   // first pixel
  int right;  // one past the last pixel
};
using SpanList = std::vector<Span>;

// Bresenham from `from` up to but not including `to`.
void RasterThinLine(POINT from, POINT to, const RECT& within, SpanList& out);
// A pen of `width` pixels centred on the line (through pixel centres for odd widths, pixel corners for even
// ones), with round ends; every pixel once.
void RasterWideLine(POINT from, POINT to, int width, const RECT& within, SpanList& out);

// Outline of a pen of `penWidth` pixels (0: no pen) and the interior for the brush, of a rectangle or an
// ellipse whose 1-pixel outline lies within left..right-1, top..bottom-1.
void RasterRectangle(const RECT& rect, int penWidth, const RECT& within, SpanList* outline, SpanList* interior);
void RasterEllipse(const RECT& rect, int penWidth, const RECT& within, SpanList* outline, SpanList* interior);
