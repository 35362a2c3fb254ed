// The function plot's program-wide state: the window and how the next drawing treats it, the figure texts,
// the text layout, the zoom and everything the last full drawing computed (which the printout reads).
// It outlives the dialog.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "chemcore/plot_types.h"
#include "plots/plot_pipeline_records.h"
#include "platform/types.h"

// How the next drawing treats the window: scaled from the data, kept, or just typed into the range fields.
inline constexpr int kPlotRangeAutoscale = 0;
inline constexpr int kPlotRangeKeep = 1;
inline constexpr int kPlotRangeEdited = 2;

// Which part a drawing paints: all, or one figure text after it changed.
enum class PlotRedrawPart { Whole = 0, Title = 1, XAxisText = 2, YAxisText = 3 };

struct PlotFigureTexts {
  std::string title, xAxis, yAxis;
};

// Where the texts stand, in client pixels. The Y-axis text moves with the widest Y tick label, to the window's
// edge (x 1, turned upward: 1..21) at the most. Tick labels stay two pixels inside the window, and Y labels
// beside a Y-axis text clear of its column.
struct PlotTextLayout {
  static constexpr RECT kPlotArea{0, 132, 497, 426};
  static constexpr int kLabelHeight = 16, kAxisTextHeight = 20, kTitleHeight = 34;
  static constexpr POINT kTitleOrigin{1, 135};
  static constexpr POINT kXAxisTextOrigin{80, 404};
  static constexpr int kYAxisTextY = 380;
  static constexpr int kYAxisTextLeastX = 1;
  static constexpr int kLabelsInside = 2;
  static constexpr int kYLabelsClearOfText = kYAxisTextLeastX + kAxisTextHeight + kLabelsInside;
  int leftmostYLabel = 80;
  int YAxisTextX() const { return leftmostYLabel - 28 > 0 ? leftmostYLabel - 28 : kYAxisTextLeastX; }
};

struct PlotZoomState {
  POINT start{};
  POINT current{};
  bool buttonDown = false;
  bool rectangleShown = false;
  bool zoomActive = false;
  PlotRange saved;  // the window when the zoom series began
};

// What a full drawing computed; the printout draws exactly this.
struct FunctionPlotDrawing {
  PlotPipelineResult pipeline;
  PlotCurve functionCurve;
  bool functionPresent = false;
  int functionError = 1;  // the last sampling's code; 1 when f(x) was not sampled
  bool manipulationPresent = false;
  bool tooManyPairs = false;       // more than 200 (X Y) pairs
  bool tooManyCharacters = false;  // the data text is cut
  bool HasBody() const { return pipeline.points.Count() > 0 || functionPresent; }
};

struct FunctionPlotState {
  PlotRange plotRange;
  PlotRange drawnPlotRange;  // as the range fields show it after the last drawing
  int plotRangeState = kPlotRangeAutoscale;
  bool rangeAsStored = false;  // the window is a picked data set's or a zoom's, drawn and shown as it is
  PlotRedrawPart redrawPart = PlotRedrawPart::Whole;
  PlotFigureTexts figureTexts;
  PlotTextLayout textLayout;
  PlotZoomState zoom;
  FunctionPlotDrawing drawing;
};

extern FunctionPlotState FunctionPlot;

// A range field's number: its leading decimal number, 0 when there is none, when its exponent goes on with
// a point, or when it is beyond the plot's number range (a float's).
double RangeFieldValue(std::string_view text);

// "%G" of a window value.
std::string RangeFieldText(double value);

// A bound of a window `span` wide: "%G" with as many more digits as the bound's size exceeds the span's, so
// that the bounds of a narrow window far from 0 (2460100.45 and 2460100.85) stay what they are.
std::string RangeFieldText(double value, double span);

// Stores the four field values (X-min, X-max, Y-min, Y-max) in plotRange and marks the range edited when
// any differs from what the last drawing showed.
void CheckRangeFields(const std::array<std::string, 4>& fields, FunctionPlotState& state);

// Calculate: typed ranges are kept, anything else scales anew from the data.
inline int RangeStateForCalculate(int state) { return state == kPlotRangeEdited ? kPlotRangeKeep : kPlotRangeAutoscale; }
