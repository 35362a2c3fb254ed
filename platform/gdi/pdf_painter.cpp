/*
 * Draws each painter call onto the current page of a print job with cairo. Every call goes through
 * Begin, which gets the page, saves the cairo state and applies the clip; the caller must pair it
 * with cairo_restore so the clip and any transform do not carry into the next call. Pen raster
 * operations collapse to one paper colour through PaperColor, pattern operations to three solid
 * fills, and a blit with a source is painted as a scaled copy. Reading pixels and inverting frames
 * do nothing.
 */
#include "platform/gdi/pdf_painter.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/print_job.h"
#include "platform/gdi/rop.h"
#include "platform/gdi/text_render.h"

namespace {

// The colour a pen operation leaves on paper, or none when it leaves nothing.
std::optional<COLORREF> PaperColor(COLORREF color, int rop2) {
  // Only these four operations change the colour; every other one, including R2_XORPEN and R2_NOT,
  // draws as a copy of the pen.
  switch (rop2) {
    case R2_NOP: return std::nullopt;
    case R2_BLACK: return RGB(0, 0, 0);
    case R2_WHITE: return RGB(255, 255, 255);
    // XOR with 0xFFFFFF flips all three 8-bit channels: each becomes 255 minus its value, e.g. a
    // channel of 255 becomes 0.
    case R2_NOTCOPYPEN: return color ^ 0xFFFFFF;
    default: return color;
  }
}

void SetColor(cairo_t* cr, COLORREF color) {
  // COLORREF channels of 0 to 255 scaled to cairo's 0.0 to 1.0.
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

// Outlines run through pixel centres, so a 1-pixel outline covers the edge pixels.
void RectanglePath(cairo_t* cr, const RECT& r) {
  // E.g. RECT {0, 0, 10, 10} gives the path 0.5 to 9.5 on both axes; a 1-pixel stroke then covers
  // pixels 0 through 9, so right and bottom stay exclusive.
  cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.right - r.left - 1, r.bottom - r.top - 1);
}

void EllipsePath(cairo_t* cr, const RECT& r) {
  const double rx = (r.right - r.left - 1) / 2.0;
  const double ry = (r.bottom - r.top - 1) / 2.0;
  // A rectangle 1 pixel wide or high, or less, has no radius, so its rectangle path is drawn
  // instead.
  if (rx <= 0 || ry <= 0) {
    RectanglePath(cr, r);
    return;
  }
  cairo_save(cr);
  // For RECT {0, 0, 10, 10} the centre is 5 and rx is 4.5, so the ellipse touches the same 0.5 and
  // 9.5 lines as RectanglePath.
  cairo_translate(cr, (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
  // The scale lasts only until cairo_restore, but the path keeps its shape because cairo stores it
  // in device space; the later stroke uses the unscaled matrix, so the line width is not
  // stretched.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

}  // namespace

cairo_t* PdfPainter::Begin(const Region& clip) {
  // Null outside a document; nothing is saved then, so callers must not restore.
  cairo_t* cr = job_.Page();
  if (!cr) return nullptr;
  // Saved before clipping so that the matching cairo_restore removes this clip.
  cairo_save(cr);
  ClipToRegion(cr, clip);
  return cr;
}

void PdfPainter::Line(const Region& clip, POINT from, POINT to, const PenSpec& pen, int rop2) {
  const auto color = PaperColor(pen.color, rop2);
  // Checked before Begin, so nothing is saved when the line leaves no mark.
  if (!pen.visible || !color) return;
  cairo_t* cr = Begin(clip);
  if (!cr) return;
  // Odd widths sit on pixel centres and even widths on pixel boundaries, so a 1-pixel line covers
  // exactly one row of pixels and a 2-pixel line two rows.
  const double offset = pen.width % 2 ? 0.5 : 0.0;
  SetColor(cr, *color);
  cairo_set_line_width(cr, pen.width);
  // Width 1 gets butt caps, so the stroke stops at the end point's centre rather than extending
  // past it.
  cairo_set_line_cap(cr, pen.width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, from.x + offset, from.y + offset);
  cairo_line_to(cr, to.x + offset, to.y + offset);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PdfPainter::Shape(cairo_t* cr, const PenSpec& pen, const FillSpec& fill, int rop2,
                       void (*path)(cairo_t*, const RECT&), const RECT& rect) {
  const auto fillColor = PaperColor(fill.color, rop2);
  const auto penColor = PaperColor(pen.color, rop2);
  // The path is built even when neither part is drawn; the cairo_new_path below discards it.
  path(cr, rect);
  if (fill.visible && fillColor) {
    SetColor(cr, *fillColor);
    // The path is preserved for the outline, which is drawn after the fill so it lies on top.
    cairo_fill_preserve(cr);
  }
  if (pen.visible && penColor) {
    SetColor(cr, *penColor);
    cairo_set_line_width(cr, pen.width);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void PdfPainter::Rectangle(const Region& clip, const RECT& rect, const PenSpec& pen, const FillSpec& fill, int rop2) {
  if (cairo_t* cr = Begin(clip)) {
    Shape(cr, pen, fill, rop2, RectanglePath, rect);
    cairo_restore(cr);
  }
}

void PdfPainter::Ellipse(const Region& clip, const RECT& rect, const PenSpec& pen, const FillSpec& fill, int rop2) {
  if (cairo_t* cr = Begin(clip)) {
    Shape(cr, pen, fill, rop2, EllipsePath, rect);
    cairo_restore(cr);
  }
}

void PdfPainter::PatBlt(const Region& clip, const RECT& rect, COLORREF brush, DWORD rop3) {
  std::optional<COLORREF> color;
  // Only these three operations leave a mark; any other, such as PATINVERT or DSTINVERT, draws
  // nothing.
  if (rop3 == PATCOPY) color = brush;
  if (rop3 == BLACKNESS) color = RGB(0, 0, 0);
  if (rop3 == WHITENESS) color = RGB(255, 255, 255);
  if (!color) return;
  if (cairo_t* cr = Begin(clip)) {
    SetColor(cr, *color);
    // Fills whole pixels, so there is no half-pixel offset as in the outline paths.
    cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

COLORREF PdfPainter::SetPixel(const Region& clip, POINT point, COLORREF color) {
  // Tested here so that a clipped point reports CLR_INVALID; otherwise the requested colour is
  // returned, not read back.
  if (!clip.Contains(point)) return CLR_INVALID;
  PatBlt(clip, RECT{point.x, point.y, point.x + 1, point.y + 1}, color, PATCOPY);
  return color;
}

// Always CLR_INVALID, whatever the point.
COLORREF PdfPainter::GetPixel(const Region&, POINT) { return CLR_INVALID; }

void PdfPainter::InvertDottedFrame(const Region&, const RECT&) {}

void PdfPainter::Text(const Region& clip, const TextRun& run) {
  if (cairo_t* cr = Begin(clip)) {
    DrawTextRun(cr, run);
    cairo_restore(cr);
  }
}

void PdfPainter::Blit(const Region& clip, const RECT& to, cairo_surface_t* source, const RECT& from, DWORD rop3,
                      COLORREF brush) {
  // A missing source, or an operation that uses none, goes to PatBlt, which draws only PATCOPY,
  // BLACKNESS and WHITENESS.
  if (!source || !Rop3UsesSource(rop3)) {
    PatBlt(clip, to, brush, rop3);
    return;
  }
  const int toWidth = to.right - to.left, toHeight = to.bottom - to.top;
  const int fromWidth = from.right - from.left, fromHeight = from.bottom - from.top;
  // An empty or inverted rectangle on either side draws nothing, which also keeps the scale below
  // from dividing by zero.
  if (toWidth <= 0 || toHeight <= 0 || fromWidth <= 0 || fromHeight <= 0) return;
  cairo_t* cr = Begin(clip);
  if (!cr) return;
  cairo_rectangle(cr, to.left, to.top, toWidth, toHeight);
  // Clips to the destination so nothing outside it is painted.
  cairo_clip(cr);
  cairo_translate(cr, to.left, to.top);
  // E.g. a 50-pixel-wide source rectangle drawn into 100 pixels gives an x scale of 2.
  cairo_scale(cr, static_cast<double>(toWidth) / fromWidth, static_cast<double>(toHeight) / fromHeight);
  // The offset is in source pixels because it is set after the scale, so the source rectangle's
  // top-left lands on the destination's.
  cairo_set_source_surface(cr, source, -from.left, -from.top);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  // Every operation that uses the source is painted as a copy; past the source check, rop3 changes
  // nothing.
  cairo_paint(cr);
  cairo_restore(cr);
}
