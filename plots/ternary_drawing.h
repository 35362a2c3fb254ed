// Draws the laid-out ternary plot into the dialog's paint DC: blue control-point boxes and spline numbers,
// the triangle and curves with a 2-pixel pen, grid, ticks, texts, legend, symbols and labels in "Times New
// Roman", text on a transparent background and shapes filled with the DC's white brush.
#pragma once

#include <string_view>

#include "framework/plot_font.h"
#include "platform/afx/dc.h"
#include "plots/ternary_picture_logic.h"

void DrawTernaryPicture(CDC& dc, const TernaryPicture& picture);

// A coordinate as the graphics interface takes it: truncated toward zero (held within the int range).
int DeviceUnit(float value);

// The data symbol of `set` (0 circle, 1 square, 2 diamond, 3 triangle, point up) in a box `width` wide and
// `width` x `stepY` high, filled with rows `step` apart, every coordinate truncated. The screen paints with
// step and stepY 1; the print with its own steps in printer units.
void PaintSymbol(CDC& dc, float left, float top, float width, int set, float step, float stepY);

