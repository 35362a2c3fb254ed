/*
 * Keeps an image surface filled with a background colour, with a DC drawing onto it, and reads
 * each pixel back as one legend character. ScopedBitmap paints rows of colours onto a surface and
 * writes it as PNG through cairo's stream writer. It registers the PNG as a bitmap resource until
 * the ScopedBitmap is destroyed.
 */
#include "tests/framework/test_canvas.h"

#include "platform/resources/resource_store.h"

// dc_ is built from surface_, so surface_ must stay declared before dc_ for the initialisers to
// run in this order.
TestCanvas::TestCanvas(int width, int height, COLORREF background)
    : background_(background),
      surface_(CreateImageSurface(width, height)),
      dc_(CreateSurfaceDC(surface_.get(), POINT{0, 0}, Region(RECT{0, 0, width, height}))) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) WritePixel(surface_.get(), x, y, background);
}

// Only the DC is deleted here; surface_ is released by its SurfacePtr.
TestCanvas::~TestCanvas() { DeleteDC(dc_); }

std::vector<std::string> TestCanvas::Art(const ColorLegend& legend) const {
  std::vector<std::string> rows;
  for (int y = 0; y < SurfaceHeight(surface_.get()); ++y) {
    std::string row;
    for (int x = 0; x < SurfaceWidth(surface_.get()); ++x) {
      const COLORREF c = Pixel(x, y);
      const auto known = legend.find(c);
      // The background is tested before the legend, so it reads '.' even if the legend also lists
      // that colour.
      row += c == background_ ? '.' : known != legend.end() ? known->second : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

namespace {

// cairo's write callback: the closure is the std::string given at the call below, and each chunk
// is appended to it.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

ScopedBitmap::ScopedBitmap(std::string name, const std::vector<std::vector<COLORREF>>& rows)
    : name_(std::move(name)) {
  // The width comes from the first row, so rows must not be empty.
  SurfacePtr surface = CreateImageSurface(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      WritePixel(surface.get(), static_cast<int>(x), static_cast<int>(y), rows[y][x]);
  std::string png;
  cairo_surface_write_to_png_stream(surface.get(), &AppendBytes, &png);
  // Registered under name_, the same name the destructor unregisters.
  RegisterResource(ResourceType::Bitmap, name_, png);
}

ScopedBitmap::~ScopedBitmap() { UnregisterResource(ResourceType::Bitmap, name_); }
