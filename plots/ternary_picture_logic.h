// The ternary plot as a plain picture in client pixels (floats, truncated only when drawn): what the window
// drawing and the print both draw, each with its own pens, fonts and line weights.
#pragma once

#include <string>
#include <vector>

#include "plots/ternary_geometry_logic.h"
#include "plots/ternary_state_logic.h"
#include "settings/settings.h"

enum class TernaryFont {
  SplineNumber,
  AxisNumber,
  CornerText,
  LeftSideText,
  RightSideText,
  Legend,
  BigLabel,
  SmallLabel,
};

struct TernaryText {
  PlotPointF at;
  std::string text;
  TernaryFont font;
};

struct TernaryLine {
  PlotPointF from;
  PlotPointF to;
};

// A data symbol's box, as wide as high; `set` picks circle, square, diamond or triangle.
struct TernarySymbol {
  float left, top, width;
  int set;
};

struct TernaryDataPoint {
  bool drawSymbol;
  TernarySymbol box;
  TernaryText label;  // in the normal font; empty text: none
};

struct TernaryPicture {
  struct Marker {
    int left, top, right, bottom;
  };
  std::vector<Marker> markers;              // control-point boxes (window only)
  std::vector<TernaryText> splineNumbers;   // next to each spline's first box (window only)
  std::vector<TernaryLine> triangle;        // base, right side, left side
  std::vector<std::vector<PlotPointF>> curves;  // each spline's samples
  std::vector<TernaryLine> grid;
  std::vector<TernaryLine> ticks;
  std::vector<TernaryText> axisNumbers;
  std::vector<TernaryText> texts;  // base text, corners C, B, A, left side, right side
  bool showData = false;           // symbols or labels on: legend and points
  std::vector<TernaryText> legendTexts;
  std::vector<TernarySymbol> legendSymbols;
  std::vector<TernaryLine> legendFrameHorizontal;
  std::vector<TernaryLine> legendFrameVertical;
  std::vector<TernaryText> legendHeading;
  std::vector<TernaryDataPoint> points;
  std::vector<TernaryText> bigLabels;
  std::vector<TernaryText> smallLabels;
};

// Lays out the whole plot from the state (its data sets already parsed) and the options.
TernaryPicture LayoutTernaryPlot(const TernaryPlotState& state, const TernaryPlotOptionValues& options,
                                 int languageCode);

// The segments of a curve that are drawn: both ends inside, `baseTolerance` below the base allowed.
std::vector<TernaryLine> VisibleCurveSegments(const std::vector<PlotPointF>& samples, float baseTolerance);

// A corner name cut to 20 characters, a side text to 54.
std::string CornerNameShown(const std::string& name);
std::string SideTextShown(const std::string& text);
