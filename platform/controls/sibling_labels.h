// Controls overlap the text labels beside them in some templates (a radio's rectangle reaching over a group
// header): a control's painting leaves the visible text of such labels alone.
#pragma once

#include "platform/types.h"

// Clips the rectangles of the visible, non-empty static text siblings that overlap `control` out of `dc`.
void ExcludeSiblingLabels(HWND control, HDC dc);
