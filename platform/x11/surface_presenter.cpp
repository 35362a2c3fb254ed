#include "platform/x11/surface_presenter.h"

#include <algorithm>
#include <bit>

namespace {

// More rectangles than this go as their bounding box: one request beats many small ones.
constexpr std::size_t kMostRects = 32;

RECT Clamp(const RECT& rect, int width, int height) {
  return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width), std::min(rect.bottom, height)};
}

}  // namespace

void PutSurfaceRects(const X11Connection& connection, XWindow window, GC gc, cairo_surface_t* surface,
                     std::span<const RECT> rects) {
  if (!surface || rects.empty()) return;
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  if (!data || width <= 0 || height <= 0) return;

  XImage image{};
  image.width = width;
  image.height = height;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(data);
  image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = 32;
  image.depth = connection.depth();
  image.bytes_per_line = cairo_image_surface_get_stride(surface);
  image.bits_per_pixel = 32;
  image.red_mask = 0xFF0000;
  image.green_mask = 0x00FF00;
  image.blue_mask = 0x0000FF;
  if (!XInitImage(&image)) return;

  auto put = [&](const RECT& wanted) {
    RECT rect = Clamp(wanted, width, height);
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    XPutImage(connection.display(), window, gc, &image, rect.left, rect.top, rect.left, rect.top,
              static_cast<unsigned>(rect.right - rect.left), static_cast<unsigned>(rect.bottom - rect.top));
  };
  if (rects.size() > kMostRects) {
    RECT bounds = rects.front();
    for (const RECT& rect : rects) {
      bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top), std::max(bounds.right, rect.right),
                std::max(bounds.bottom, rect.bottom)};
    }
    put(bounds);
  } else {
    for (const RECT& rect : rects) put(rect);
  }
}
