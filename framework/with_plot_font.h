// Drawing in the plots' font: the font is selected for the drawing, then the previous font again.
#pragma once

#include "framework/plot_font.h"
#include "platform/afx/dc.h"

// Calls `draw()` with a plot font of `height` pixels turned by `escapement` tenths of a degree selected in `dc`.
template <typename Draw>
void WithPlotFont(CDC& dc, int height, int escapement, Draw draw) {
  CFont font;
  CreatePlotFont(font, height, escapement);
  CFont* previous = dc.SelectObject(&font);
  draw();
  dc.SelectObject(previous);
}
