// A small ternary phase diagram: the triangle, its grid and a two-phase dome.
#pragma once

#include "tools/bitmap_gen/canvas.h"

// Equilateral triangle with its apex at apex and the given side length.
void DrawTernaryDiagram(Canvas& canvas, Point apex, double side);
