// The font of the plots' texts: "Times New Roman" of a given cell height, turned by an escapement.
#pragma once

#include "platform/afx/dc.h"
#include "platform/afx/gdi_objects.h"

// `height` pixels (a positive height is the cell height), turned by `escapement` tenths of a degree.
void CreatePlotFont(CFont& font, int height, int escapement = 0);

// Calls `draw()` with a plot font of `height` pixels turned by `escapement` tenths of a degree selected in `dc`,
// then selects the previous font again.
template <typename Draw>
void WithPlotFont(CDC& dc, int height, int escapement, Draw draw) {
  CFont font;
  CreatePlotFont(font, height, escapement);
  CFont* previous = dc.SelectObject(&font);
  draw();
  dc.SelectObject(previous);
}
