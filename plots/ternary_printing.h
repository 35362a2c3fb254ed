// The ternary plot on paper: the window's picture redrawn in printer units with the DC's default pen, heavy
// lines as offset copies, and no control-point boxes or spline numbers.
#pragma once

#include "platform/afx/dc.h"
#include "plots/ternary_picture_logic.h"
#include "plots/ternary_print_logic.h"

void PrintTernaryPicture(CDC& dc, const TernaryPicture& picture, const TernaryPrintMetrics& metrics);

// Asks for a printer (the dialog owned by `owner`) and prints the shared plot state as the last drawing of
// the window left it, its data sets parsed again. 1 when printed, 0 when cancelled or refused.
int PrintTernaryPlot(HWND owner);
