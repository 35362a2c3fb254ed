#include "platform/gdi/text_render.h"

#include <cmath>
#include <numbers>

#include "platform/gdi/font_face.h"

namespace {

void SetColor(cairo_t* cr, COLORREF color) {
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

}  // namespace

void ClipToRegion(cairo_t* cr, const Region& clip) {
  cairo_antialias_t saved = cairo_get_antialias(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_new_path(cr);
  for (const RECT& r : clip.Rects()) cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_clip(cr);
  cairo_set_antialias(cr, saved);
}

void DrawTextRun(cairo_t* cr, const TextRun& run) {
  cairo_save(cr);
  cairo_translate(cr, run.reference.x, run.reference.y);
  cairo_rotate(cr, -run.angleDegrees * std::numbers::pi / 180.0);
  cairo_translate(cr, run.cellOffset.x, run.cellOffset.y);

  if (run.opaque) {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetColor(cr, run.backgroundColor);
    cairo_rectangle(cr, 0, 0, run.cellWidth, run.cellHeight);
    cairo_fill(cr);
    cairo_restore(cr);
  }

  SetColor(cr, run.textColor);
  cairo_set_font_face(cr, run.face->CairoFace());
  cairo_set_font_size(cr, run.face->PixelSize());
  cairo_set_font_options(cr, run.face->Options());
  cairo_translate(cr, 0, run.ascent);
  cairo_show_glyphs(cr, run.glyphs.data(), static_cast<int>(run.glyphs.size()));

  const int thickness = run.face->LineThickness();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  if (run.logFont.lfUnderline) cairo_rectangle(cr, 0, run.face->UnderlineOffset(), run.cellWidth, thickness);
  if (run.logFont.lfStrikeOut)
    cairo_rectangle(cr, 0, -std::lround(run.face->Ascent() * 0.3), run.cellWidth, thickness);
  cairo_fill(cr);
  cairo_restore(cr);
}
