// Dialog units: a template's coordinates are in quarters of the base width and eighths of the base height
// of its font. The base units are fixed per font so that layouts do not depend on the glyphs installed.
#pragma once

#include <string_view>

#include "platform/types.h"

struct DialogBaseUnits {
  int x = 7;
  int y = 13;
};

// "Helv" 8 -> 7 x 13, "Fixedsys" 9 -> 8 x 15; any other font is measured.
DialogBaseUnits BaseUnitsForFont(std::string_view face, int point_size, HFONT font);
// Character height in pixels (a negative font height) of a point size at 96 pixels per inch.
int FontHeightForPoints(int point_size);
// Rounded x * bx / 4 and y * by / 8, each coordinate on its own.
int DialogUnitsToPixelsX(int units, const DialogBaseUnits& base);
int DialogUnitsToPixelsY(int units, const DialogBaseUnits& base);
RECT DialogRectToPixels(int x, int y, int cx, int cy, const DialogBaseUnits& base);
