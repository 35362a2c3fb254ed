// How well one colour shows on another: the ratio of their relative luminances (sRGB, each plus 0.05), from 1
// for two colours of one lightness to 21 for black on white, as screen accessibility rules measure contrast.
#pragma once

#include <cstdint>

struct RgbColour {
  std::uint8_t red, green, blue;
};

double RelativeLuminance(RgbColour colour);
double ContrastRatio(RgbColour a, RgbColour b);
