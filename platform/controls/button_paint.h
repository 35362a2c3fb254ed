// Drawing of buttons: push buttons in system colours, check boxes and radios on the brush of their colour
// request, group boxes as an etched frame, owner-drawn ones by WM_DRAWITEM to the parent.
#pragma once

#include "platform/types.h"

void PaintButton(HWND button, HDC dc);
// Where the caption is laid out: inside the push button's edges, beside the check box or radio circle, or
// along the group box's top from its indent (the button not pushed).
RECT ButtonCaptionArea(HWND button);
// Redraws an owner-drawn button at once for a state change (ODA_SELECT, ODA_FOCUS); others are invalidated.
void RedrawButtonState(HWND button, UINT owner_draw_action);
