// Draws onto the pages of a print job with cairo vector operations (raster operations other than copying
// have no meaning on paper: R2_NOP draws nothing, the others draw as a copy).
#pragma once

#include "platform/gdi/painter.h"

class PrintJob;

class PdfPainter : public Painter {
 public:
  explicit PdfPainter(PrintJob& job) : job_(job) {}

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
  // The page with the clip applied (restore with cairo_restore), or null outside a document.
  cairo_t* Begin(const Region& clip);
  void Shape(cairo_t* cr, const PenSpec& pen, const FillSpec& fill, int rop2, void (*path)(cairo_t*, const RECT&),
             const RECT& rect);

  PrintJob& job_;
};
