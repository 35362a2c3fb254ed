// The 3-D push-button look drawn line by line: a black outer frame without its corner pixels, raised with
// white and shadow edges, pressed with a black inner frame and the face one pixel further right and down.
#pragma once

#include <string_view>

#include "platform/dialogs/owner_draw.h"
#include "platform/types.h"

// The frame around a face of `width` x `height` whose top-left corner is inset 3 pixels from (left, top); the
// frame covers left .. left + width + 5 and top .. top + height + 5. Returns 1.
int Draw3dBorder(HDC dc, int left, int top, int width, int height, BOOL pressed);
// An owner-drawn button: the face (the bitmap stretched by `draw_mode`, or light grey when the name is empty),
// checkered when disabled, then the frame. 0 and nothing drawn for focus-only changes and items that are not
// buttons; 0 without a frame when the bitmap cannot be drawn.
int Draw3dButton(const DRAWITEMSTRUCT* item, std::string_view face_bitmap, int draw_mode);
