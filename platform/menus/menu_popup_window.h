// The window of an open popup menu: a top-level popup that never takes activation or focus and draws the
// menu with one item highlighted.
#pragma once

#include "platform/types.h"

// Shows `menu` at a screen point (moved to stay on the screen); `owner` is the frame.
HWND CreateMenuPopupWindow(HWND owner, HMENU menu, POINT screen_point);
void SetPopupHighlight(HWND popup, int item);
int PopupHighlight(HWND popup);
HMENU PopupMenuOf(HWND popup);
