#include "platform/headless/headless_backend.h"

#include "platform/core/ui_tasks.h"
#include "platform/core/window_store.h"
#include "platform/gdi/surface_white.h"

void HeadlessBackend::WaitForEvents() { WaitForUiTasks(); }

bool SaveWindowPng(HWND handle, const std::filesystem::path& path, std::string* error) {
  Window* window = FindWindowRecord(handle);
  Window* top = TopLevelOf(window);
  if (!window || !top || !top->surface) {
    if (error) *error = "no such window";
    return false;
  }
  RECT screen = ScreenRect(*window);
  RECT top_screen = ScreenRect(*top);
  int x = screen.left - top_screen.left;
  int y = screen.top - top_screen.top;
  int width = screen.right - screen.left;
  int height = screen.bottom - screen.top;
  SurfacePtr image = CreateImageSurface(width, height);
  if (!image) {
    if (error) *error = "window has no pixels";
    return false;
  }
  PayAllWhite(top->surface.get());
  cairo_t* cr = cairo_create(image.get());
  cairo_set_source_surface(cr, top->surface.get(), -x, -y);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image.get());
  return SaveSurfacePng(image.get(), path, error);
}
