#include "platform/gdi/surface.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/surface_white.h"

namespace {

constexpr int kMaxSide = 32767;

std::uint32_t* PixelAddress(cairo_surface_t* surface, int x, int y) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface)) + x;
}

bool InSurface(cairo_surface_t* surface, int x, int y) {
  return surface && x >= 0 && y >= 0 && x < cairo_image_surface_get_width(surface) &&
         y < cairo_image_surface_get_height(surface);
}

struct PngReader {
  std::string_view bytes;
  std::size_t offset = 0;
};

cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  if (reader->bytes.size() - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes.data() + reader->offset, length);
  reader->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

SurfacePtr CreateImageSurface(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return surface;
}

SurfacePtr CopyImageSurface(cairo_surface_t* source) {
  SurfacePtr copy = CreateImageSurface(SurfaceWidth(source), SurfaceHeight(source));
  if (!copy) return nullptr;
  PayAllWhite(source);
  cairo_surface_flush(source);
  const int rowBytes = cairo_image_surface_get_width(source) * 4;
  for (int y = 0; y < SurfaceHeight(source); ++y)
    std::memcpy(PixelAddress(copy.get(), 0, y), PixelAddress(source, 0, y), rowBytes);
  cairo_surface_mark_dirty(copy.get());
  return copy;
}

bool SaveSurfacePng(cairo_surface_t* surface, const std::filesystem::path& path, std::string* error) {
  if (!surface) {
    if (error) *error = "no surface to save";
    return false;
  }
  PayAllWhite(surface);
  cairo_surface_flush(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot write " + path.string() + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

SurfacePtr DecodePngWithAlpha(std::string_view bytes, std::string* error) {
  PngReader reader{bytes};
  SurfacePtr decoded(cairo_image_surface_create_from_png_stream(ReadPngBytes, &reader));
  if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = std::string("not a readable PNG image: ") + cairo_status_to_string(cairo_surface_status(decoded.get()));
    return nullptr;
  }
  return decoded;
}

SurfacePtr DecodePng(std::string_view bytes, std::string* error) {
  SurfacePtr decoded = DecodePngWithAlpha(bytes, error);
  if (!decoded) return nullptr;
  SurfacePtr opaque = CreateImageSurface(SurfaceWidth(decoded.get()), SurfaceHeight(decoded.get()));
  if (!opaque) {
    if (error) *error = "image too large";
    return nullptr;
  }
  cairo_t* cr = cairo_create(opaque.get());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, decoded.get(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(opaque.get());
  return opaque;
}

int SurfaceWidth(cairo_surface_t* surface) { return surface ? cairo_image_surface_get_width(surface) : 0; }
int SurfaceHeight(cairo_surface_t* surface) { return surface ? cairo_image_surface_get_height(surface) : 0; }

COLORREF ReadPixel(cairo_surface_t* surface, int x, int y) {
  if (!InSurface(surface, x, y)) return CLR_INVALID;
  PayAllWhite(surface);
  cairo_surface_flush(surface);
  const std::uint32_t v = *PixelAddress(surface, x, y);
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void WritePixel(cairo_surface_t* surface, int x, int y, COLORREF color) {
  if (!InSurface(surface, x, y)) return;
  CoverWhite(surface, Region(RECT{x, y, x + 1, y + 1}));
  cairo_surface_flush(surface);
  *PixelAddress(surface, x, y) = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
  cairo_surface_mark_dirty_rectangle(surface, x, y, 1, 1);
}
