/*
 * Turns an expression in x into a plot polyline. SampleFunctionCurve normalises and syntax-checks
 * the text, then either evaluates it once at range.xMin (mode 0) or passes it to SampleCurve.
 * SampleCurve evaluates evenly spaced points, differentiates them in place, proposes a y range and
 * maps the first samples values to pixel rows. curve.x[1] carries the point count and is set only
 * when every step succeeds.
 */
#include "chemcore/curve_sampling.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "chemcore/expression_codes.h"
#include "chemcore/expression_evaluator.h"
#include "chemcore/expression_functions.h"
#include "chemcore/expression_normalise.h"
#include "chemcore/expression_parser.h"
#include "chemcore/expression_syntax.h"

namespace {

constexpr double kZeroSubstitute = 1.175494351e-28;  // so that sin(x)/x has no gap at 0
constexpr double kPlottableLimit = 1.797693134862315e308;
// ProposeRange may cut up to kKeptExtremes - 1 values off each end, because it keeps sorted[14]
// and sorted[size - 15] as the bounds of its inner band.
constexpr std::size_t kKeptExtremes = 15;
// Below this many samples the two lists of extremes overlap and the spike rule is skipped.
constexpr std::size_t kSpikeRuleMinimum = 2 * kKeptExtremes;
// A flat curve at 2.0 gets the band {1.399, 2.601}.
constexpr double kFlatCurveHalfHeight = 0.601;

// Clamps before narrowing, so 1e300 becomes FLT_MAX.
float SaturatedFloat(double value) {
  return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// NaN fails both comparisons, so it is rejected like the infinities.
bool IsPlottable(double value) { return value > -kPlottableLimit && value < kPlottableLimit; }

struct Samples {
  std::vector<double> x;
  std::vector<double> y;
};

// Evaluates the text at x = xMin + i * step for i below count; returns the code of the first failing point.
int EvaluateSamples(ExpressionParser& parser, std::string_view text, double xMin, double step, int count,
                    Samples& samples) {
  for (int i = 0; i < count; ++i) {
    double x = xMin + i * step;
    if (x == 0) x = kZeroSubstitute;
    double value = 0;
    if (const int code = ParseWithVariables(parser, 0, text, x, 0, value); code != kEvalOk) return code;
    samples.x.push_back(x);
    samples.y.push_back(value);
  }
  return kEvalOk;
}

// Each pass replaces the values by the slopes between neighbours, placed at the midpoints.
void Differentiate(Samples& samples, int order) {
  const std::size_t count = samples.y.size();
  for (int pass = 0; pass < order; ++pass) {
    // Pass p writes count - p - 1 slopes, so after all passes the first count - order entries are
    // valid. The loop can run in place because y[i] is read before the next step overwrites it.
    // Example: x 0..4 with y 0,1,4,9,16 gives slopes 1,3,5,7 at x 0.5,1.5,2.5,3.5.
    for (std::size_t i = 1; i + pass < count; ++i) {
      samples.y[i - 1] = (samples.y[i] - samples.y[i - 1]) / (samples.x[i] - samples.x[i - 1]);
      samples.x[i - 1] = (samples.x[i] + samples.x[i - 1]) * 0.5;
    }
  }
}

// {smallest, largest}; a flat curve gets a band around its value; a pole or spike (few extreme values
// with a jump between neighbours wider than the rest of the curve) is left out.
std::array<float, 2> ProposeRange(std::span<const double> values) {
  // Needs at least one value, which SampleCurve ensures. equalNeighbours is set by any two
  // consecutive equal values.
  double widestStep = 0;
  bool equalNeighbours = false;
  for (std::size_t k = 1; k < values.size(); ++k) {
    widestStep = std::max(widestStep, std::fabs(values[k] - values[k - 1]));
    equalNeighbours = equalNeighbours || values[k] == values[k - 1];
  }
  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  const double smallest = sorted.front();
  const double largest = sorted.back();
  // The comparison is made after narrowing to float, so values that differ only beyond float
  // precision count as flat.
  if (SaturatedFloat(smallest) == SaturatedFloat(largest))
    return {SaturatedFloat(smallest - kFlatCurveHalfHeight), SaturatedFloat(smallest + kFlatCurveHalfHeight)};
  // Spike rule: the band from the 15th smallest to the 15th largest value is used when it is
  // narrower than the widest single jump and no two neighbours are equal.
  if (sorted.size() >= kSpikeRuleMinimum) {
    const double innerLow = sorted[kKeptExtremes - 1];
    const double innerHigh = sorted[sorted.size() - kKeptExtremes];
    if (innerHigh - innerLow < widestStep && !equalNeighbours)
      return {SaturatedFloat(innerLow), SaturatedFloat(innerHigh)};
  }
  return {SaturatedFloat(smallest), SaturatedFloat(largest)};
}

void SetPoint(PlotCurve& curve, std::size_t k, double x, double y) {
  curve.x[kPlotCurveFirstPoint + k] = SaturatedFloat(x);
  curve.y[kPlotCurveFirstPoint + k] = SaturatedFloat(y);
}

void MapToPixels(std::span<const double> values, const PlotRange& range, const PlotFrame& frame, PlotCurve& curve) {
  const double yMin = range.yMin;
  const double yMax = range.yMax;
  const double scale = frame.height / (yMax - yMin);
  const double topEdge = frame.bottom - frame.height + 1;
  const double bottomEdge = frame.bottom - 1;
  for (std::size_t k = 0; k < values.size(); ++k) {
    const double v = values[k];
    const double previous = k == 0 ? v : values[k - 1];
    const double column = static_cast<double>(frame.left) + static_cast<double>(k);
    if (v >= yMin && v <= yMax) {
      SetPoint(curve, k, column, frame.bottom - (v - yMin) * scale);
      // When the curve re-enters the window, the previous point is moved onto the edge it crossed,
      // so the line enters at the border.
      if (k >= 1 && previous > yMax)
        SetPoint(curve, k - 1, column - 1, topEdge);
      else if (k >= 1 && previous < yMin)
        SetPoint(curve, k - 1, column - 1, bottomEdge);
    } else if (v > yMax && previous < yMax) {
      // When the curve leaves the window, the first point outside sits on the crossed edge. For k
      // = 0, previous equals v, so a first point outside the window is hidden.
      SetPoint(curve, k, column, topEdge);
    } else if (v < yMin && previous > yMin) {
      SetPoint(curve, k, column, bottomEdge);
    } else {
      SetPoint(curve, k, kPlotHiddenCoordinate, kPlotHiddenCoordinate);
    }
  }
}

int SampleCurve(ExpressionParser& parser, int order, const std::string& text, const PlotRange& range,
                std::array<float, 2>& suggested, const PlotFrame& frame, int samples, PlotCurve& curve) {
  // Zeroed first so that every early return leaves an empty curve.
  curve.x[1] = 0;
  if (samples < 1 || order < 0 || samples + order > kPlotCurveMaxPoints) return kEvalPlotRange;
  const int count = samples + order;
  const double xMin = range.xMin;
  // The last sample lies at xMax - step, not at xMax: xMin 0, xMax 10 and count 100 give x = 0,
  // 0.1, ..., 9.9.
  const double step = (range.xMax - xMin) / count;
  Samples points;
  points.x.reserve(static_cast<std::size_t>(count));
  points.y.reserve(static_cast<std::size_t>(count));
  if (const int code = EvaluateSamples(parser, text, xMin, step, count, points); code != kEvalOk) return code;
  Differentiate(points, order);

  const std::span<const double> curveValues(points.y.data(), static_cast<std::size_t>(samples));
  if (!std::all_of(curveValues.begin(), curveValues.end(), IsPlottable)) return kEvalPlotRange;
  suggested = ProposeRange(curveValues);
  const double ySpan = range.yMax - range.yMin;
  // A zero or non-finite span would break the pixel scale in MapToPixels.
  if (ySpan == 0 || !std::isfinite(ySpan)) return kEvalPlotRange;
  MapToPixels(curveValues, range, frame, curve);
  curve.x[1] = static_cast<float>(samples - 1);
  return kEvalOk;
}

}  // namespace

int SampleFunctionCurve(int mode, int angleMode, int order, std::string& text, double& singleValue,
                        const PlotRange& range, std::array<float, 2>& suggested, const PlotFrame& frame,
                        int samples, PlotCurve& curve) {
  NormaliseExpressionText(text);
  if (mode < 0) return kEvalOk;
  const int syntaxCode = CheckExpressionSyntax(text, false);
  if (syntaxCode != kEvalOk) return syntaxCode;

  if (mode == 0) return EvaluateCheckedExpression(0, angleMode, text, singleValue, range.xMin, 0);
  ExpressionParser parser(AngleUnitFor(angleMode));
  return SampleCurve(parser, order, text, range, suggested, frame, samples, curve);
}
