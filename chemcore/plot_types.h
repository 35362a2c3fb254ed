// Shared records of the function plot: the window in data units, the frame in pixels and a pixel polyline.
#pragma once

#include <array>
#include <cfloat>

struct PlotRange {
  float xMin = 0;
  float xMax = 0;
  float yMin = 0;
  float yMax = 0;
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
