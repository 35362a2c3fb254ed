// Bitmaps from the resources: each PNG is decoded once and cached; every load hands out a new bitmap object
// with its own copy of the pixels. A window icon NAME is the set of bitmaps NAME_16, NAME_32 and NAME_48
// that exist, with their transparency.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/types.h"

// Null (with `error` set) when the bitmap does not exist or cannot be decoded. Free with DeleteObject.
HBITMAP LoadBitmap(std::string_view name, std::string* error = nullptr);
// The icon's images, smallest first (ARGB32); empty with `error` set when there is none.
std::vector<SurfacePtr> LoadIconImages(std::string_view name, std::string* error = nullptr);
