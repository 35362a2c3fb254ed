/*
 * Builds the _NET_WM_ICON value by decoding each named bitmap resource and appending its width,
 * height and pixels, 32 first, then 16. A bitmap that is missing or fails to decode adds nothing,
 * so the result holds only the sizes that loaded.
 */
#include "platform/x11/program_icon.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi/surface.h"
#include "platform/resources/resource_store.h"

namespace {

constexpr const char* kIconBitmaps[] = {"TRBN_32", "TRBN_16"};

bool AppendIcon(const char* name, std::vector<unsigned long>* property, std::string* error) {
  const ResourceBytes* resource = FindResource(ResourceType::Bitmap, name);
  if (!resource) {
    *error = std::string("no bitmap ") + name;
    return false;
  }
  SurfacePtr image = DecodePng(resource->bytes, error);
  if (!image) return false;
  cairo_surface_flush(image.get());
  int width = cairo_image_surface_get_width(image.get());
  int height = cairo_image_surface_get_height(image.get());
  int stride = cairo_image_surface_get_stride(image.get());
  const unsigned char* data = cairo_image_surface_get_data(image.get());
  property->push_back(static_cast<unsigned long>(width));
  property->push_back(static_cast<unsigned long>(height));
  // Rows are reached through the stride, which can exceed width * 4, and each 4-byte pixel is read
  // as one native 32-bit word.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, data + y * stride + x * 4, sizeof pixel);
      // Alpha is forced opaque and the low 24 bits are kept: 0x80336699 becomes 0xFF336699.
      property->push_back(0xFF000000u | (pixel & 0xFFFFFFu));
    }
  }
  return true;
}

}  // namespace

std::vector<unsigned long> ProgramIconProperty(std::string* error) {
  std::vector<unsigned long> property;
  std::string problem;
  for (const char* name : kIconBitmaps) {
    // `error` ends up with the message of the last bitmap that failed; a success leaves it
    // untouched.
    if (!AppendIcon(name, &property, &problem) && error) *error = problem;
  }
  return property;
}
