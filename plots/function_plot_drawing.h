// The function plot on the screen, in client pixels of its dialog: grid, frame, curves, points, ticks, tick
// labels and the figure texts, drawn from what a full drawing computed.
#pragma once

#include "framework/plot_font.h"
#include "plots/function_plot_state_logic.h"
#include "platform/afx/dc.h"

struct PlotDrawOptions {
  int hidePoints = 0;
  int showGrid = 0;
  int showFrame = 0;
  int fitModel = 0;
  bool yAxisText = true;  // a Y-axis text is drawn: the Y labels keep clear of its column
};


// The plot body: grid, frame, data curve, f(x) curve, interpolation polyline, point markers, ticks and
// labels. Keeps the start of the leftmost Y label in `layout`.
void DrawFunctionPlotBody(CDC& dc, const FunctionPlotDrawing& drawing, const PlotDrawOptions& options,
                          PlotTextLayout& layout);

// The figure texts of `part`: all three for Whole; the title and the Y-axis text (whose places overlap) for
// Title and YAxisText; the X-axis text for XAxisText. Each leading blank moves a text 10 pixels on.
void DrawFunctionPlotTexts(CDC& dc, const PlotFigureTexts& texts, const PlotTextLayout& layout, PlotRedrawPart part);

// Which segments and markers the screen and the printout draw.
bool DrawsSegment(const PlotCurve& curve, int k);
bool MarksPoint(float x, float y);
bool DrawsInterpolationPolyline(const FunctionPlotDrawing& drawing, int fitModel);
int LeadingBlanks(const std::string& text);
// Where a tick label starts relative to its tick.
POINT XTickLabelOrigin(int tickX, int tickY, const std::string& label);
POINT YTickLabelOrigin(int tickX, int tickY, const std::string& label);
// Every how many X ticks a label is written: 1, or more where long labels (2460100.45 at ticks 0.1 apart) would
// run into each other at 8 pixels a character. The ticks themselves are all drawn.
int XTickLabelStride(const AxisTicks& x);
