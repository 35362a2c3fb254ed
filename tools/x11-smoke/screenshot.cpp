// Saves what the X server shows of a window (or the whole screen) as a PNG, for the smoke test:
//   x11-screenshot WINDOW-ID|root OUT.png
// Exits 2 when the picture is one flat colour: the window shows nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gdi/surface.h"
#include "platform/x11/xlib.h"

namespace {

// Prints the message to stderr with the tool's prefix and returns 1, so main can return its result
// directly as the exit status.
int Fail(const std::string& message) {
  std::fprintf(stderr, "x11-screenshot: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: x11-screenshot WINDOW-ID|root OUT.png");
  Display* display = XOpenDisplay(nullptr);
  if (!display) return Fail("cannot open the X display");
  // "root" picks the default screen's root window. Anything else goes through strtoul with base 0,
  // which accepts decimal or 0x-prefixed hex such as "0x1a00003". Text that does not parse gives
  // 0, and the next check rejects it.
  XWindow window = std::strcmp(argv[1], "root") == 0 ? DefaultRootWindow(display)
                                                      : static_cast<XWindow>(std::strtoul(argv[1], nullptr, 0));
  XWindowAttributes attributes;
  if (!window || !XGetWindowAttributes(display, window, &attributes)) return Fail("no such window");
  // Reads the whole window from its origin in ZPixmap format, so XGetPixel returns one packed
  // value per position.
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return Fail("cannot read the window's pixels");

  SurfacePtr surface = CreateImageSurface(attributes.width, attributes.height);
  auto* data = cairo_image_surface_get_data(surface.get());
  int stride = cairo_image_surface_get_stride(surface.get());
  bool flat = true;
  // flat stays true only if every pixel equals this top-left one.
  unsigned long first = XGetPixel(image, 0, 0);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      unsigned long pixel = XGetPixel(image, x, y);
      flat &= pixel == first;
      // Keeps the low 24 bits of the pixel value and stores them as one 32-bit word with a zero
      // top byte, four bytes per column and stride bytes per row.
      auto value = static_cast<std::uint32_t>(pixel & 0xFFFFFF);
      std::memcpy(data + y * stride + x * 4, &value, sizeof value);
    }
  }
  // Tells cairo that its pixel data was written directly, before the surface is saved.
  cairo_surface_mark_dirty(surface.get());
  XDestroyImage(image);
  XCloseDisplay(display);

  std::string error;
  if (!SaveSurfacePng(surface.get(), argv[2], &error)) return Fail(error);
  // The PNG is written even when the picture is flat, so it can still be inspected; exit code 2
  // keeps that case apart from failures, which return 1.
  if (!flat) return 0;
  Fail("the picture is one flat colour");
  return 2;
}
