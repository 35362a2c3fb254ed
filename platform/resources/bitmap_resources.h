// Bitmaps and icons from the resources: each PNG is decoded once and cached; every load hands out a new
// bitmap object with its own copy of the pixels.
#pragma once

#include <string>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/types.h"

// Null (with `error` set) when the bitmap does not exist or cannot be decoded. Free with DeleteObject.
HBITMAP LoadBitmap(std::string_view name, std::string* error = nullptr);
// The icon's pixels; null with `error` set on failure.
SurfacePtr LoadIconImage(std::string_view name, std::string* error = nullptr);
// Forgets decoded images (after a test replaces a resource).
void ClearDecodedImageCache();
