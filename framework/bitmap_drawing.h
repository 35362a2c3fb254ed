// Drawing bitmap resources into rectangles: stretched over the whole rectangle, or centred at their own size
// on a light-grey surround when the rectangle holds them.
#pragma once

#include <string_view>

#include "platform/core/paint.h"
#include "platform/dialogs/owner_draw.h"
#include "platform/types.h"

enum BitmapDrawMode : int {
  kDrawStretched = 1,
  kDrawCentred = 2,
};

// 1 when drawn. A bitmap that does not exist is reported once (message 4004) after the current message and
// draws nothing; 0 then, and when no memory DC can be made for it.
int DrawBitmap(HDC dc, std::string_view bitmap_name, int x, int y, int width, int height, DWORD rop, int draw_mode);
// Over the whole item rectangle; 0 when the item's DC cannot blit.
int DrawBitmapItem(const DRAWITEMSTRUCT* item, std::string_view bitmap_name, int draw_mode);
// Into the paint DC of `window` at the rectangle of its child `control_id`: 1 without drawing when that
// rectangle lies outside the paint rectangle; 0 when there is no such child or the DC cannot blit.
int DrawBitmapAtControl(HWND window, const PAINTSTRUCT* paint, std::string_view bitmap_name, int control_id,
                        int draw_mode);
