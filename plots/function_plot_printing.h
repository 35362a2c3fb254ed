// The function plot on one printed page: the layout of the last full screen drawing scaled to the printer,
// in black on white, thick lines as parallel one-pixel lines and point markers as rings.
#pragma once

#include "plots/function_plot_drawing.h"
#include "plots/function_plot_state_logic.h"
#include "platform/afx/wnd.h"

// The printer's scale: sx = HORZRES div 480 (at least 1), sy = sx LOGPIXELSY / LOGPIXELSX; m the larger, and
// the steps o, t by which the rings of a dot shrink.
struct PrintScale {
  float sx = 1, sy = 1, m = 1, o = 1, t = 1;
};
PrintScale PrintScaleOf(int horizontalResolution, int dotsPerInchX, int dotsPerInchY);

// Draws the page into a printer DC whose document has begun.
void DrawFunctionPlotPage(CDC& dc, const FunctionPlotState& state, const PlotDrawOptions& options);

// Asks for a printer and prints one page in a document named "Test-Doc" (framework/print_page.h). 1 when a
// page was printed, 0 when the dialog was cancelled or the page could not be printed (then a box says why).
int PrintFunctionPlot(CWnd* owner, const FunctionPlotState& state, const PlotDrawOptions& options);
