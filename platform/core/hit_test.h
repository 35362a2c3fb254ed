// Which window a screen point belongs to, as the mouse finds it: the topmost visible window under the point,
// skipping disabled children and windows answering HTTRANSPARENT (the point goes to the window below). A
// disabled top-level window answers HTERROR for all of itself.
#pragma once

#include "platform/types.h"

struct HitResult {
  HWND window = nullptr;
  LRESULT code = 0;  // HTNOWHERE when no window is there
};

HitResult HitTestScreen(POINT screen_point);
