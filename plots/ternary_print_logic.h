// How the print scales the window's ternary plot onto the page: a whole-number factor across (printer width
// in pixels / 480), the vertical shortened to 0.88 of it, the page moved up by 39.3025 window pixels, and
// heavy lines built from several one-unit lines side by side.
#pragma once

struct TernaryPrintMetrics {
  float factorX;   // printer units per window pixel across
  float factorY;   // down
  float stepY;     // printer units down per unit across (LOGPIXELSY / LOGPIXELSX)
  float fillStep;  // row spacing of the filled symbols
  float offsetY;   // subtracted from every printed y
  float boost;     // 1 when thin lines would get no pass at all
};

// From HORZRES, LOGPIXELSX and LOGPIXELSY. A page under 480 pixels wide prints at factor 1 and a resolution
// the device does not report counts as 300 dots per inch, so every quantity stays finite.
TernaryPrintMetrics TernaryPrintMetricsFor(int horizontalPixels, int dotsPerInchX, int dotsPerInchY);

// The number of one-unit lines a line of print weight `weight` takes (boosted or not).
int LinePasses(const TernaryPrintMetrics& metrics, float weight, bool boosted);

// The font heights in printer units.
struct TernaryPrintFonts {
  int axisNumber, cornerText, sideText, legend, bigLabel, smallLabel;
};
TernaryPrintFonts TernaryPrintFontHeights(const TernaryPrintMetrics& metrics);
