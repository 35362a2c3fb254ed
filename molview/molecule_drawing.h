// Draws the molecule viewer's picture: each atom a filled circle with a black one-pixel outline (a circle too
// small for one is drawn in its colour alone, unless that colour is pale against the white background), nearest
// last, then the black lines that close the drawing area at the bottom and on the right.
#pragma once

#include <span>

#include "molview/molecule_view_logic.h"
#include "platform/afx/dc.h"

void DrawMoleculeCircles(CDC& dc, std::span<const AtomCircle> circles);
