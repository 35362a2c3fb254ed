// The tick labels of the function plot on a device (the screen or a printed page), placed by the layout of the
// screen and kept whole inside the device with the widths of the font they are drawn in.
#pragma once

#include <functional>

#include "plots/plot_pipeline_records.h"
#include "platform/afx/dc.h"

inline constexpr int kPlotTickMarkLength = 5;

// How screen pixels of the layout map to the device, and the device's room for labels.
struct TickLabelDevice {
  std::function<int(float)> X = [](float x) { return static_cast<int>(x); };
  std::function<int(float)> Y = [](float y) { return static_cast<int>(y); };
  int labelHeight = 0;  // the label font's height on the device
  int inside = 0;       // how far every label stays from the device's edges
  int width = 0;        // the device's width
  int yLabelsLeast = 0;  // where Y labels start at the least, clear of the Y-axis text at the edge
};

// The labels of every `stride`th X tick (from the first) below their ticks.
void DrawXTickLabels(CDC& dc, const AxisTicks& x, int stride, const TickLabelDevice& device);

// The labels of the Y ticks left of their tick marks; gives the start of the leftmost (the frame's left edge
// when there is none).
int DrawYTickLabels(CDC& dc, const AxisTicks& y, const TickLabelDevice& device);
