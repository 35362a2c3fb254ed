// Small pieces of control drawing: raised 3-D boxes, arrow glyphs, scroll bars.
#pragma once

#include "platform/controls/scroll_geometry.h"

enum class ArrowDirection { kUp, kDown, kLeft, kRight };

// Button face with a light top-left and dark bottom-right edge; `pressed` draws it sunken and flat.
void DrawRaisedBox(HDC dc, const RECT& rect, bool pressed = false);
// A filled triangle centred in `rect`; grey when disabled.
void DrawArrowGlyph(HDC dc, const RECT& rect, ArrowDirection direction, bool enabled);
// Arrows, the track in `track_brush`, and the thumb when the bar can scroll.
void DrawScrollBar(HDC dc, const ScrollGeometry& geometry, HBRUSH track_brush, bool enabled);
