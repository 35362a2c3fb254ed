// What the standard controls share when they paint: the colour request to the parent, the font and 1-pixel
// 3-D edges in system colours.
#pragma once

#include "platform/types.h"

// WM_CTLCOLOR<kind>(the DC, the control) to the control's parent, which leaves text colour, background colour
// and mode on the DC and answers a brush; no parent or no brush gives the default colours of that kind.
HBRUSH RequestControlColors(HWND control, HDC dc, UINT kind);
// Selects the control's WM_SETFONT font into `dc`, else the system font.
void SelectControlFont(HDC dc, HFONT font);
// A 1-pixel frame just inside `rect`: top and left in one system colour, bottom and right in another.
void DrawEdgeLines(HDC dc, const RECT& rect, int top_left_color, int bottom_right_color);
