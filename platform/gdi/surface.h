// Pixel surfaces (cairo image surfaces, 24-bit RGB) that windows and memory bitmaps draw into.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/types.h"

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A new surface of the given size with every pixel black; null when the size is not positive or too large.
SurfacePtr CreateImageSurface(int width, int height);
// A pixel-for-pixel copy of an image surface.
SurfacePtr CopyImageSurface(cairo_surface_t* surface);

bool SaveSurfacePng(cairo_surface_t* surface, const std::filesystem::path& path, std::string* error);
// Decodes PNG bytes into an RGB24 surface (transparent pixels become white); null with `error` set on failure.
SurfacePtr DecodePng(std::string_view bytes, std::string* error);
// Decodes PNG bytes keeping transparency (ARGB32, premultiplied): for window icons.
SurfacePtr DecodePngWithAlpha(std::string_view bytes, std::string* error);

int SurfaceWidth(cairo_surface_t* surface);
int SurfaceHeight(cairo_surface_t* surface);

// CLR_INVALID (0xFFFFFFFF) outside the surface.
COLORREF ReadPixel(cairo_surface_t* surface, int x, int y);
void WritePixel(cairo_surface_t* surface, int x, int y, COLORREF color);
