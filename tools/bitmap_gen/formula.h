// Chemical formulas written as "SO_4^2-": "_" starts a subscript of digits, "^" a charge of digits and a sign.
// A charge that follows a subscript stands above it.
#pragma once

#include <string_view>

#include "tools/bitmap_gen/canvas.h"

double FormulaWidth(Canvas& canvas, std::string_view formula, double size);
void DrawFormula(Canvas& canvas, std::string_view formula, Point baseline, double size, Colour colour,
                 Align align = Align::kLeft);
