// Shared records of the function plot: the window in data units, the frame in pixels and a pixel polyline.
#pragma once

#include <array>
#include <cfloat>

// In double: a window far from 0 beside its width (Julian dates) loses its bounds in a float.
struct PlotRange {
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
};

struct PlotFrame {
  int left = 0;
  int bottom = 0;
  int width = 0;
  int height = 0;
};

inline constexpr int kPlotCurveCapacity = 2060;
// x[0] holds the capacity, x[1] the index of the last point; point k lives at x[2 + k] and y[2 + k].
inline constexpr int kPlotCurveFirstPoint = 2;
inline constexpr int kPlotCurveMaxPoints = kPlotCurveCapacity - kPlotCurveFirstPoint;
// A point with both coordinates at this value breaks the polyline.
inline constexpr float kPlotHiddenCoordinate = FLT_MAX;

struct PlotCurve {
  std::array<float, kPlotCurveCapacity> x{};
  std::array<float, kPlotCurveCapacity> y{};
};
