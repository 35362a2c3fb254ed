#include "platform/gdi/surface_white.h"

namespace {

const cairo_user_data_key_t kOwedWhiteKey{};

Region* Owed(cairo_surface_t* surface) {
  return surface ? static_cast<Region*>(cairo_surface_get_user_data(surface, &kOwedWhiteKey)) : nullptr;
}

void DeleteOwed(void* owed) { delete static_cast<Region*>(owed); }

Region ClippedRect(const Region& clip, const RECT& rect) {
  Region area = clip;
  area.Intersect(rect);
  return area;
}

void FillWhite(cairo_surface_t* surface, const Region& area) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (const RECT& r : area.Rects()) cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
}

}  // namespace

void OweWhite(cairo_surface_t* surface) {
  if (!surface) return;
  const RECT all{0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  auto* owed = new Region(all);
  if (cairo_surface_set_user_data(surface, &kOwedWhiteKey, owed, DeleteOwed) != CAIRO_STATUS_SUCCESS) {
    // Nowhere to keep the debt: pay it at once.
    delete owed;
    FillWhite(surface, Region(all));
  }
}

bool OwesWhite(cairo_surface_t* surface) {
  const Region* owed = Owed(surface);
  return owed && !owed->Empty();
}

void PayWhite(cairo_surface_t* surface, const Region& area) {
  Region* owed = Owed(surface);
  if (!owed || owed->Empty()) return;
  Region due = *owed;
  due.Intersect(area);
  if (due.Empty()) return;
  owed->Subtract(due);
  FillWhite(surface, due);
}

void PayWhite(cairo_surface_t* surface, const Region& clip, const RECT& rect) {
  if (OwesWhite(surface)) PayWhite(surface, ClippedRect(clip, rect));
}

void PayAllWhite(cairo_surface_t* surface) {
  if (Region* owed = Owed(surface)) PayWhite(surface, Region(*owed));
}

void CoverWhite(cairo_surface_t* surface, const Region& area) {
  if (Region* owed = Owed(surface); owed && !owed->Empty()) owed->Subtract(area);
}

void CoverWhite(cairo_surface_t* surface, const Region& clip, const RECT& rect) {
  if (OwesWhite(surface)) CoverWhite(surface, ClippedRect(clip, rect));
}

Region OwedWhite(cairo_surface_t* surface) {
  Region* owed = Owed(surface);
  return owed ? *owed : Region();
}
