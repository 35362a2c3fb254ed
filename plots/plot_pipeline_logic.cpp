#include "plots/plot_pipeline_logic.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "plots/plot_pipeline_curve_logic.h"
#include "plots/plot_pipeline_data_logic.h"
#include "plots/plot_pipeline_texts_logic.h"

namespace {

bool IsModel(int code) { return code >= kFitLine && code <= kFitCubic; }

// The refused token with its line of the data text.
PlotRefusal RefusalOfToken(std::string_view text, const RefusedPlotToken& refused) {
  PlotRefusal refusal;
  refusal.kind = refused.outsideRange ? PlotRefusalKind::OutsideRange : PlotRefusalKind::NoNumber;
  refusal.token = text.substr(refused.start, refused.length);
  const std::size_t lineStart = text.rfind('\n', refused.start) + 1;  // 0 on the first line
  refusal.line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + lineStart, '\n'));
  std::string_view line = text.substr(lineStart, text.find('\n', lineStart) - lineStart);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  refusal.lineText = line;
  return refusal;
}

float PointPixel(double value) { return static_cast<float>(std::clamp(value, -1e7, 1e7)); }

void StorePoints(const PlotData& data, const WorkingRange& range, const PlotFrame& frame, PlotPoints& points) {
  for (int j = 0; j < data.n && j + 2 < kPlotPointsCapacity; ++j) {
    points.x[j] = PointPixel(frame.left + (data.x[j] - range.xMin) * frame.width / range.Dx());
    points.y[j] = PointPixel(frame.bottom - (data.y[j] - range.yMin) * frame.height / range.Dy());
    points.lastIndex = j + 2;
  }
}

// The SSE the rounding of the readings to double alone can leave: 64 units of rounding of a value as large as the
// largest y plus the data's mean slope times the largest x, per point. A fit below it is exact, so that a line
// through readings far from 0 is not beaten by a cubic fitting their rounding.
double RoundingSse(const PlotData& data) {
  if (data.n < 2) return 0;
  const auto [xLow, xHigh] = std::minmax_element(data.x.begin(), data.x.begin() + data.n);
  const auto [yLow, yHigh] = std::minmax_element(data.y.begin(), data.y.begin() + data.n);
  const double slope = *xHigh > *xLow ? (*yHigh - *yLow) / (*xHigh - *xLow) : 0;
  const double size = std::max(std::abs(*yLow), std::abs(*yHigh)) +
                      slope * std::max(std::abs(*xLow), std::abs(*xHigh));
  const double rounding = 64 * DBL_EPSILON * size;
  return data.n * rounding * rounding;
}

}  // namespace

void ResetPlotCurve(PlotCurve& curve) {
  curve.x[0] = kPlotCurveCapacity;
  curve.x[1] = 0;
}

int BestFitModel(const PlotData& data) {
  const double rounding = RoundingSse(data);
  int best = 0;
  double bestSse = 0;
  for (int code = kFitLine; code <= kFitCubic; ++code) {
    FitStatistics statistics;
    FitCoefficients coefficients;
    if (FitModel(data.x, data.y, statistics, coefficients, data.n, code) != 0) continue;
    const double sse = statistics.sse <= rounding ? 0 : statistics.sse;
    if (best == 0 || sse < bestSse) {
      best = code;
      bestSse = sse;
    }
  }
  return best;
}

void PreparePlotData(const PlotPipelineInput& input, PlotRange& range, PlotPipelineResult& result) {
  ResetPlotCurve(result.dataCurve);
  // A text that does not read as numbers holds no pair: the window and the axes are those of no data.
  RefusedPlotToken refused;
  const std::optional<PlotData> read = ParsePlotPairs(CleanPlotDataText(input.dataText), &refused);
  if (!read) result.refusal = RefusalOfToken(input.dataText, refused);
  PlotData data = read.value_or(PlotData{});
  int failedPoint = -1;
  const PlotData given = data;
  result.manipulationError = ManipulatePlotData(data, input.manipulation, input.radians, &failedPoint);
  // Data rewritten only in part are neither data set: they give no fit, and every point is drawn as given.
  const bool manipulated = failedPoint < 0;
  if (!manipulated) {
    data = given;
    result.refusal.manipulation = {failedPoint + 1, data.x[failedPoint], data.y[failedPoint], result.manipulationError};
  }
  SortPlotData(data);
  if (input.derivativeMode == 1 || input.derivativeMode == 2) DifferentiatePlotData(data, input.derivativeMode);

  const bool bestFit = input.fitModel == kFitBestFit;
  const int code = !manipulated ? 0 : bestFit ? BestFitModel(data) : input.fitModel;
  FitStatistics statistics;
  FitCoefficients coefficients;
  // With no model fitting, the straight line, which asks least of the data, tells why.
  const FitFailure failure = manipulated ? TryFitModel(data.x, data.y, statistics, coefficients, data.n,
                                                       bestFit && code == 0 ? kFitLine : code)
                                         : FitFailure::None;
  const bool fitted = IsModel(code) && failure == FitFailure::None;
  // A data text without a digit asks for f(x) alone.
  if (!fitted && read && (bestFit || IsModel(input.fitModel)) && PlotDataTextHasDigit(input.dataText)) {
    result.refusal.kind = manipulated ? PlotRefusalKind::Fit : PlotRefusalKind::Manipulation;
    result.refusal.fitFailure = failure;
    result.refusal.fitModel = input.fitModel;
  }

  const WorkingRange working = ScalePlotRange(data, input.rangeState, range, input.rangeAsStored);
  StorePoints(data, working, input.frame, result.points);
  result.xTicks = XAxisTicks(working, input.frame);
  result.yTicks = YAxisTicks(working, input.frame);

  if (fitted) {
    SampleFitCurve(code, coefficients, working, input.frame, result.dataCurve);
    result.fittedCode = code;
    result.equation = FitEquationText(code, coefficients);
    result.r2 = FitR2Text(statistics.r2);
    result.sse = FormatG(statistics.sse);
  } else if (input.fitModel == kInterpolatePolyline || input.fitModel == kInterpolateSpline) {
    result.interpolation = InterpolatePlotData(input.fitModel, data, range, working, input.frame, result.dataCurve);
  }
}
