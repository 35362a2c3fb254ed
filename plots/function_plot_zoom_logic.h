// The function plot's rubber-band zoom: a rectangle dragged inside the frame narrows the window to it; a
// click (or a drag too small) returns to the window from before the zoom series.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "plots/function_plot_state_logic.h"

inline constexpr double kZoomRatioLimit = 2000.0;

// 80 <= x <= 420 and 180 <= y <= 380.
bool InsidePlotFrame(POINT point);

// The rectangle spanned by two points, smaller coordinates left and top.
RECT ZoomRectangle(POINT a, POINT b);

// Ends a drag from zoom.start to zoom.current over the current window: the texts for the four range fields
// (X-min, X-max, Y-min, Y-max). When the drag is too small or narrows either axis to 1/2000 of the saved span
// or less, the zoom ends, the fields get the saved window and the range state becomes edited.
std::array<std::string, 4> FinishZoom(PlotZoomState& zoom, const PlotRange& current, int& rangeState);
