// The part of a top-level window beyond its surface. A window of fixed size can still be made larger from
// outside (with no window manager, or by a tiling one); there it shows its class background.
#pragma once

#include <vector>

#include "platform/types.h"

// The pieces of `exposed` outside a surface of `width` x `height`: right of it and below it.
std::vector<RECT> BeyondSurface(const RECT& exposed, int width, int height);
// The colour shown there: the class background brush's when solid, else the 3-D face.
COLORREF MarginColour(HWND window);
