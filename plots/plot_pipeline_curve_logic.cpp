/*
 * Turns a fitted model or the data points into the pixel polyline of a PlotCurve. SampleFitCurve
 * evaluates the model once per pixel column, while InterpolatePlotData either leaves the polyline
 * to be joined directly or samples it, or the natural spline, on a grid of 2010 steps. Every value
 * passes through AddCurvePoint, which clamps it onto the frame and records the last slot in
 * curve.x[1]. MarkEdgeGaps then reads that slot back.
 */
#include "plots/plot_pipeline_curve_logic.h"

#include <array>
#include <cmath>

#include "plots/curve_fit_spline_logic.h"

namespace {

// Sample steps across the window: with a 340-pixel frame each step advances about 0.17 of a
// column.
constexpr int kInterpolationSamples = 2010;
constexpr int kMaxCurvePoints = kPlotCurveMaxPoints;

// Point k sits at kPlotCurveFirstPoint + k, while x[0] holds the capacity and x[1] the last slot
// written.
float& CurveX(PlotCurve& curve, int k) { return curve.x[kPlotCurveFirstPoint + k]; }
float& CurveY(PlotCurve& curve, int k) { return curve.y[kPlotCurveFirstPoint + k]; }

bool IsGap(PlotCurve& curve, int k) {
  return CurveX(curve, k) == kPlotHiddenCoordinate && CurveY(curve, k) == kPlotHiddenCoordinate;
}

// The model's value at X, for the codes whose curve has no special columns.
double PlainModelValue(int code, double x, const FitCoefficients& c) {
  switch (code) {
    case kFitLine:
      return c.a + c.b * ShiftedVariable(code, x, c.origin);
    case kFitExponential:
      return c.a * std::exp(c.b * x);
    case kFitPower:
      return c.a * std::pow(x, c.b);
    default:
      return PolynomialValue(x, c);
  }
}

// The rational model's poles: a column where 1 + C X changes sign is drawn to the frame edge the curve was
// heading for, and the next column starts from the opposite edge after a break.
class RationalColumns {
 public:
  RationalColumns(const FitCoefficients& c, const WorkingRange& range) : c_(c), range_(range) {}

  // The value of the column at x; a denominator of exactly 0 keeps the previous column's value.
  double Next(double x, int& index, PlotCurve& curve) {
    // After a pole, two gaps break the line and the column restarts from the edge opposite the one
    // drawn last.
    if (pending_ != 0) {
      AddCurveGap(index, curve);
      AddCurveGap(index, curve);
      const double y = pending_ == 2 ? range_.yMin - 1 : range_.yMax + 1;
      pending_ = 0;
      previousX_ = x;
      previousY_ = y;
      return y;
    }
    const double denominator = 1 + c_.c * x;
    // previousX_ moves onto the pole, so once started, the next column sees a denominator of 0
    // before it and is taken as a crossing.
    if (denominator == 0) {
      previousX_ = x;
      return previousY_;
    }
    double y = (c_.a + c_.b * x) / denominator;
    if (started_) {
      const double before = 1 + c_.c * previousX_;
      // A sign change of 1 + C X between columns is a pole. A curve that has risen at least as
      // often as it fell runs to yMax + 1, else to yMin - 1.
      if ((before <= 0 && denominator > 0) || (before >= 0 && denominator < 0)) {
        y = trend_ >= 0 ? range_.yMax + 1 : range_.yMin - 1;
        pending_ = trend_ >= 0 ? 2 : 1;
      }
      // trend_ adds +1 for each rising column and -1 for any other since the first, so it weighs
      // the whole run.
      trend_ += y > previousY_ ? 1 : -1;
    }
    started_ = true;
    previousX_ = x;
    previousY_ = y;
    return y;
  }

 private:
  FitCoefficients c_;
  WorkingRange range_;
  // 2 after a pole drawn to the top, 1 after one drawn to the bottom.
  int pending_ = 0;
  int trend_ = 0;
  bool started_ = false;
  double previousX_ = 0;
  double previousY_ = 0;
};

// Index of the first point with x at least `at` (n when none).
int SegmentOf(const PlotData& data, double at) {
  int seg = 0;
  while (seg < data.n && data.x[seg] < at) ++seg;
  return seg;
}

// Equal adjacent x give a spline segment of zero width, so no spline is drawn.
bool HasEqualNeighbours(const PlotData& data) {
  for (int j = 0; j + 1 < data.n; ++j) {
    if (data.x[j] == data.x[j + 1]) return true;
  }
  return false;
}

// The polyline is left to the drawing when the points reach both edges of the kept window and none
// inside it leaves it vertically. An edge is reached by a point inside, or by one outside within
// 2.5% of the width (0.25 for a width of 10). Otherwise the polyline is sampled, unless two
// neighbours lie within one pixel column.
InterpolationState PolylineDecision(const PlotData& data, const PlotRange& r, const WorkingRange& range,
                                    const PlotFrame& frame) {
  const int n = data.n;
  const double width = r.xMax - r.xMin;
  int from = -1;
  if (data.x[0] > r.xMin) from = 0;
  for (int j = 0; from < 0 && j + 1 < n; ++j) {
    if (data.x[j] < r.xMin && data.x[j + 1] >= r.xMin && data.x[j + 1] - r.xMin < 0.025 * width) from = j;
  }
  bool covered = false;
  if (from >= 0) {
    covered = data.x[n - 1] <= r.xMax;
    for (int j = from; !covered && j + 1 < n; ++j) {
      covered = data.x[j] <= r.xMax && data.x[j + 1] > r.xMax && r.xMax - data.x[j] < 0.025 * width;
    }
  }
  InterpolationState state = covered ? InterpolationState::DirectInWindow : InterpolationState::Sampled;
  if (state == InterpolationState::DirectInWindow) {
    for (int j = 0; j < n; ++j) {
      if (data.x[j] >= r.xMin && data.x[j] <= r.xMax && (data.y[j] < r.yMin || data.y[j] > r.yMax)) {
        state = InterpolationState::Sampled;
      }
    }
  }
  if (state == InterpolationState::Sampled) {
    const double column = range.Dx() / frame.width;
    for (int j = 0; j + 1 < n; ++j) {
      if (data.x[j] + column >= data.x[j + 1]) state = InterpolationState::DirectDense;
    }
  }
  return state;
}

// Samples the polyline (spline null) or the spline through the points into the curve.
void SampleInterpolation(const PlotData& data, const SplineSegment* spline, const WorkingRange& range,
                         const PlotFrame& frame, PlotCurve& curve) {
  const int n = data.n;
  // A window of no width, or one whose width is NaN, draws nothing.
  const double h2 = range.Dx() / kInterpolationSamples;
  if (!(h2 > 0)) return;
  double start = range.xMin;
  double t = 0;
  // When points lie left of the window, the grid is shifted so that a sample lands on the first
  // point past xMin + h2. For xMin 0, h2 0.5 and that point at 1.2, steps 3 gives start -0.3 and
  // samples at 0.2, 0.7 and 1.2.
  if (data.x[0] < range.xMin) {
    const int j = SegmentOf(data, range.xMin + h2);
    if (j >= n) return;
    const double steps = std::floor((data.x[j] - range.xMin) / h2) + 1;
    if (steps > 1e7) return;
    start = data.x[j] - steps * h2;
    t = start - data.x[j - 1];
  }
  const double columnStep = static_cast<double>(frame.width) / kInterpolationSamples;
  double column = 0;
  int index = 0, samples = 0;
  int previousSeg = -1;
  double y = data.y[0];
  for (long k = 1; column < kInterpolationSamples && samples < kMaxCurvePoints - 2 && column < frame.width - 1 &&
                   k < 4L * kInterpolationSamples + 16;
       ++k) {
    double x = start + k * h2;
    const int seg = SegmentOf(data, x);
    if (previousSeg < 0) previousSeg = seg;
    const bool changed = seg != previousSeg;
    // The first sample of a new segment takes that segment's left reading as it is, and t
    // restarts.
    if (changed) {
      t = 0;
      if (seg > 0) y = data.y[seg - 1];
    }
    t += h2;
    // Samples outside the window or the data add no point, yet they still move the column once x
    // >= xMin.
    const bool outside = x < range.xMin || x < data.x[0] || x > data.x[n - 1];
    bool ended = false;
    if (!outside) {
      if (!changed) {
        if (x + h2 >= data.x[n - 1]) {
          // The curve ends exactly on the last point.
          y = data.y[n - 1];
          ended = true;
        } else if (!spline) {
          y = data.y[seg - 1] + (data.y[seg] - data.y[seg - 1]) * t / (data.x[seg] - data.x[seg - 1]);
        } else {
          // Finds the segment holding x, at most the last one, and evaluates its cubic by Horner's
          // rule in u = x - x[i].
          int i = 0;
          while (i + 2 < n && !(data.x[i] <= x && x <= data.x[i + 1])) ++i;
          const double u = x - data.x[i];
          const SplineSegment& s = spline[i];
          y = s.a + u * (s.b + u * (s.c + u * s.d));
        }
      }
      AddCurvePoint(index, column, y, frame, range, curve);
      ++samples;
      if (ended) break;
    }
    if (x >= range.xMin) column += columnStep;
    previousSeg = seg;
  }
  MarkEdgeGaps(curve, frame);
}

}  // namespace

void AddCurvePoint(int& index, double column, double y, const PlotFrame& frame, const WorkingRange& range,
                   PlotCurve& curve) {
  if (index < 0 || index >= kMaxCurvePoints) return;
  const double height = frame.height;
  const double above = (y - range.yMin) * height / range.Dy();
  const double x = frame.left + column;
  double row = frame.bottom - height;
  // above counts pixels above the bottom edge. A value of 0 or less clamps to the bottom, and
  // anything else outside the frame goes to the top, NaN included, since both tests fail.
  if (above > 0 && above < height) {
    row = frame.bottom - above;
  } else if (above <= 0) {
    row = frame.bottom;
  }
  CurveX(curve, index) = static_cast<float>(x);
  CurveY(curve, index) = static_cast<float>(row);
  curve.x[1] = static_cast<float>(index);
  // A point at column 0 is overwritten by the next one.
  if (x > frame.left) ++index;
}

void AddCurveGap(int& index, PlotCurve& curve) {
  if (index < 0 || index >= kMaxCurvePoints) return;
  CurveX(curve, index) = kPlotHiddenCoordinate;
  CurveY(curve, index) = kPlotHiddenCoordinate;
  curve.x[1] = static_cast<float>(index);
  ++index;
}

void MarkEdgeGaps(PlotCurve& curve, const PlotFrame& frame) {
  const int last = static_cast<int>(curve.x[1]);
  const float bottom = static_cast<float>(frame.bottom), top = static_cast<float>(frame.bottom - frame.height);
  for (int m = 0; m < last; ++m) {
    const float here = CurveY(curve, m), next = CurveY(curve, m + 1);
    if (IsGap(curve, m) || IsGap(curve, m + 1)) continue;
    // Of two successive points on one edge, the first becomes a gap. Rows bottom, bottom, bottom,
    // mid hide points 0 and 1, so only the segment from 2 to 3 is drawn.
    if ((here == bottom && next == bottom) || (here == top && next == top)) {
      CurveX(curve, m) = kPlotHiddenCoordinate;
      CurveY(curve, m) = kPlotHiddenCoordinate;
    }
  }
}

void SampleFitCurve(int code, const FitCoefficients& c, const WorkingRange& range, const PlotFrame& frame,
                    PlotCurve& curve) {
  // Column i is sampled at its right end, xMin + (i + 1) h.
  const double h = range.Dx() / frame.width;
  RationalColumns rational(c, range);
  int index = 0;
  for (int i = 0; i < frame.width; ++i) {
    const double x = range.xMin + (i + 1) * h;
    double y = 0;
    switch (code) {
      case kFitPower:
        if (x <= 0) continue;
        y = PlainModelValue(code, x, c);
        break;
      case kFitLogarithm:
        y = x > 0 ? c.a + c.b * ShiftedVariable(code, x, c.origin) : (c.b <= 0 ? 2 * range.yMax : 2 * range.yMin);
        break;
      case kFitReciprocal:
        // At the pole at 0, the column reaching 0 from the left ends at an edge chosen by the sign
        // of b. The next column starts after two gaps at the other edge.
        if (x < 0 && x + h >= 0) {
          y = c.b < 0 ? 2 * range.yMax : 2 * range.yMin;
        } else if (x >= 0 && x - h < 0) {
          AddCurveGap(index, curve);
          AddCurveGap(index, curve);
          y = c.b >= 0 ? 2 * range.yMax : 2 * range.yMin;
        } else {
          y = c.a + c.b * ShiftedVariable(code, x, c.origin);
        }
        break;
      case kFitRational:
        y = rational.Next(x, index, curve);
        break;
      default:
        y = PlainModelValue(code, x, c);
        break;
    }
    AddCurvePoint(index, i, y, frame, range, curve);
  }
  MarkEdgeGaps(curve, frame);
}

InterpolationState InterpolatePlotData(int code, const PlotData& data, const PlotRange& kept,
                                       const WorkingRange& range, const PlotFrame& frame, PlotCurve& curve) {
  if (data.n < 2) return InterpolationState::Sampled;
  if (code == kInterpolatePolyline) {
    const InterpolationState state = PolylineDecision(data, kept, range, frame);
    if (state == InterpolationState::Sampled) SampleInterpolation(data, nullptr, range, frame, curve);
    return state;
  }
  // Other codes, and data with equal adjacent x, leave the curve empty. A spline the solver
  // refuses draws nothing either, yet the spline still reports Sampled.
  if (code != kInterpolateSpline || HasEqualNeighbours(data)) return InterpolationState::Sampled;
  std::array<SplineSegment, kFitMaxPoints> spline{};
  if (SolveNaturalSpline(data.x, data.y, spline, data.n)) {
    SampleInterpolation(data, spline.data(), range, frame, curve);
  }
  return InterpolationState::Sampled;
}
