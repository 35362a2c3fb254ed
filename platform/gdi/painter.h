// What a device context draws into. Coordinates are device pixels; every call gets the clip region. The pixel
// painter renders onto image surfaces, the PDF painter onto printer pages, the recording painter keeps a list.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/gdi/logfont.h"
#include "platform/gdi/region.h"
#include "platform/types.h"

class FontFace;

struct PenSpec {
  bool visible = true;  // false for PS_NULL
  int width = 1;
  COLORREF color = 0;
};

struct FillSpec {
  bool visible = true;  // false for a hollow brush
  COLORREF color = 0xFFFFFF;
};

// One line of text laid out with its font: glyph x positions from the cell's left edge, baseline at
// `ascent` below the cell's top. The cell's top-left lies at `cellOffset` from the reference point before
// the text is turned by `angleDegrees` (counter-clockwise) about the reference point.
struct TextRun {
  std::string text;  // Windows-1252, as given
  const FontFace* face = nullptr;
  LOGFONT logFont;
  std::vector<cairo_glyph_t> glyphs;
  POINT reference;
  POINT cellOffset;
  int cellWidth = 0;
  int cellHeight = 0;
  int ascent = 0;
  double angleDegrees = 0.0;
  COLORREF textColor = 0;
  bool opaque = false;
  COLORREF backgroundColor = 0xFFFFFF;
};

class Painter {
 public:
  virtual ~Painter() = default;

  // The pixels drawn into, or null.
  virtual cairo_surface_t* Surface() { return nullptr; }

  // 1-pixel lines leave out the end point; wider ones are centred with round ends.
  virtual void Line(const Region& clip, POINT from, POINT to, const PenSpec& pen, int rop2) = 0;
  virtual void Rectangle(const Region& clip, const RECT& rect, const PenSpec& pen, const FillSpec& fill, int rop2) = 0;
  virtual void Ellipse(const Region& clip, const RECT& rect, const PenSpec& pen, const FillSpec& fill, int rop2) = 0;
  // Pattern operations with a solid brush colour (ternary raster operation without a source).
  virtual void PatBlt(const Region& clip, const RECT& rect, COLORREF brush, DWORD rop3) = 0;
  virtual COLORREF SetPixel(const Region& clip, POINT point, COLORREF color) = 0;
  virtual COLORREF GetPixel(const Region& clip, POINT point) = 0;
  virtual void InvertDottedFrame(const Region& clip, const RECT& rect) = 0;
  virtual void Text(const Region& clip, const TextRun& run) = 0;
  // Copies `source` pixels (its rectangle `from`, stretched to `to` by nearest pixel) with a ternary raster
  // operation; `brush` is the pattern colour.
  virtual void Blit(const Region& clip, const RECT& to, cairo_surface_t* source, const RECT& from, DWORD rop3,
                    COLORREF brush) = 0;
};
