// Draws into an image surface, pixel by pixel for shapes (exact raster operations), with cairo for glyphs.
#pragma once

#include <cstdint>

#include "platform/gdi/painter.h"
#include "platform/gdi/raster.h"

class PixelPainter : public Painter {
 public:
  explicit PixelPainter(cairo_surface_t* surface);

  cairo_surface_t* Surface() override { return surface_; }

  void Line(const Region& clip, POINT from, POINT to, const PenSpec& pen, int rop2) override;
  void Rectangle(const Region& clip, const RECT& rect, const PenSpec& pen, const FillSpec& fill, int rop2) override;
  void Ellipse(const Region& clip, const RECT& rect, const PenSpec& pen, const FillSpec& fill, int rop2) override;
  void PatBlt(const Region& clip, const RECT& rect, COLORREF brush, DWORD rop3) override;
  COLORREF SetPixel(const Region& clip, POINT point, COLORREF color) override;
  COLORREF GetPixel(const Region& clip, POINT point) override;
  void InvertDottedFrame(const Region& clip, const RECT& rect) override;
  void Text(const Region& clip, const TextRun& run) override;
  void Blit(const Region& clip, const RECT& to, cairo_surface_t* source, const RECT& from, DWORD rop3,
            COLORREF brush) override;

 private:
  // The pixels drawing can reach: the clip's bounds on the surface. Shapes are rasterised within it alone.
  RECT Reach(const Region& clip) const;
  // Calls `op(row, left, right, y)` for every run of pixels of the spans inside the clip and the surface.
  template <typename RunOp>
  void ForEachRun(const Region& clip, const SpanList& spans, RunOp op);
  // Calls `op(pixel, x, y)` for every pixel of the spans inside the clip and the surface.
  template <typename Op>
  void ForEachPixel(const Region& clip, const SpanList& spans, Op op);
  // Sets every pixel of the spans inside the clip and the surface to `pixel`.
  void Fill(const Region& clip, const SpanList& spans, std::uint32_t pixel);
  void Paint(const Region& clip, const SpanList& spans, COLORREF color, int rop2);
  void Shape(const Region& clip, const SpanList& outline, const SpanList& interior, const PenSpec& pen,
             const FillSpec& fill, int rop2);
  std::uint32_t* Row(int y);
  void ShrinkCopy(const Region& clip, const RECT& to, cairo_surface_t* source, const RECT& from);

  cairo_surface_t* surface_;
  int width_;
  int height_;
};
