// Laboratory shapes shared by several pictures: flasks, beakers, test tubes and flames.
#pragma once

#include "tools/bitmap_gen/canvas.h"

struct Liquid {
  double level;  // y of the surface
  Colour colour;
};

// Conical flask standing on bottom_y, centred on cx.
void DrawConicalFlask(Canvas& canvas, double cx, double bottom_y, double width, double height, Liquid liquid,
                      double line_width = 1);
// Round-bottomed flask: bulb centred at (cx, cy), neck up to top_y.
void DrawRoundFlask(Canvas& canvas, double cx, double cy, double radius, double top_y, Liquid liquid);
void DrawBeaker(Canvas& canvas, double left, double top, double width, double height, Liquid liquid);
void DrawTestTube(Canvas& canvas, double cx, double top, double width, double height, Liquid liquid);
// A gas flame whose foot is at base.
void DrawFlame(Canvas& canvas, Point base, double width, double height, Colour outer, Colour core);
