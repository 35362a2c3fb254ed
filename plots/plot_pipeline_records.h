// The records the function plot's data pipeline fills and the drawing and printing read: data points and axis
// ticks in screen pixels of the dialog, tick labels, the fit or interpolation curve and the result texts.
#pragma once

#include <array>
#include <string>

#include "chemcore/plot_types.h"
#include "plots/curve_fit_logic.h"

// Capacity 203: point j (0-based) is stored while j + 2 < 203, so at most 201 points are kept, while up to
// 202 are read and fitted. lastIndex is n + 1 after n stored points (0 with none): above 201 it tells that
// more than 200 pairs were read.
inline constexpr int kPlotPointsCapacity = 203;
inline constexpr int kPlotPointsStored = kPlotPointsCapacity - 2;

struct PlotPoints {
  int lastIndex = 0;
  std::array<float, kPlotPointsStored> x{};
  std::array<float, kPlotPointsStored> y{};

  int Count() const { return lastIndex > 0 ? lastIndex - 1 : 0; }
};

// Tick slots run from 2 to 50; lastSlot is the last used one (0 with none).
inline constexpr int kAxisTickCapacity = 51;
inline constexpr int kFirstTickSlot = 2;
inline constexpr std::size_t kAxisLabelLength = 40;

struct AxisTicks {
  int lastSlot = 0;
  std::array<int, kAxisTickCapacity> column{};
  std::array<int, kAxisTickCapacity> row{};
  std::array<std::string, kAxisTickCapacity> label{};
};

// 0 the interpolation was sampled into the data curve (or none applies), 1 the points lie in the window and
// are joined directly, 2 two points are at most one pixel column apart and are joined directly.
enum class InterpolationState { Sampled = 0, DirectInWindow = 1, DirectDense = 2 };

// Why a drawing shows no fit: a token of the data that gives no reading, a point the f(x,y) manipulation fails
// on, or the model's reason.
enum class PlotRefusalKind { None, NoNumber, OutsideRange, Manipulation, Fit };

// The point, counted from 1 in the order of the data text, with its reading and the evaluator's code.
struct FailedManipulation {
  int point = 0;
  double x = 0, y = 0;
  int code = 0;
};

struct PlotRefusal {
  PlotRefusalKind kind = PlotRefusalKind::None;
  int line = 0;          // the token's line of the data text, from 1
  std::string lineText;  // that line as typed
  std::string token;
  FitFailure fitFailure = FitFailure::None;
  int fitModel = 0;  // the model asked: best fit or 4..11
  FailedManipulation manipulation;
};

struct PlotPipelineResult {
  PlotPoints points;
  AxisTicks xTicks;
  AxisTicks yTicks;
  PlotCurve dataCurve;  // the fit curve or the sampled interpolation
  std::string equation;
  std::string r2;
  std::string sse;
  int manipulationError = 0;
  InterpolationState interpolation = InterpolationState::Sampled;
  int fittedCode = 0;  // the model the curve shows (best fit resolved); 0 with none
  PlotRefusal refusal;
};

// Both curves start empty: capacity in x[0], last index 0.
void ResetPlotCurve(PlotCurve& curve);
