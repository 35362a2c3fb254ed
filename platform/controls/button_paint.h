// Drawing of buttons: push buttons in system colours, check boxes and radios on the brush of their colour
// request, group boxes as an etched frame, owner-drawn ones by WM_DRAWITEM to the parent.
#pragma once

#include "platform/types.h"

void PaintButton(HWND button, HDC dc);
// Redraws an owner-drawn button at once for a state change (ODA_SELECT, ODA_FOCUS); others are invalidated.
void RedrawButtonState(HWND button, UINT owner_draw_action);
