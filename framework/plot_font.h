// The font of the plots' texts: "Times New Roman" of a given cell height, turned by an escapement.
#pragma once

#include "platform/afx/gdi_objects.h"

// `height` pixels (a positive height is the cell height), turned by `escapement` tenths of a degree.
void CreatePlotFont(CFont& font, int height, int escapement = 0);
