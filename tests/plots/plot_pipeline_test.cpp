// The function plot's data pipeline: reading pairs, rewriting, differentiating, scaling, ticks, curves and
// texts, as the drawing receives them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plots/plot_pipeline_axes_logic.h"
#include "plots/plot_pipeline_curve_logic.h"
#include "plots/plot_pipeline_data_logic.h"
#include "plots/plot_pipeline_logic.h"

namespace {

struct Pair {
  double x, y;
  bool operator==(const Pair&) const = default;
};

std::vector<Pair> PairsOf(const PlotData& data) {
  std::vector<Pair> pairs;
  for (int i = 0; i < data.n; ++i) pairs.push_back({data.x[i], data.y[i]});
  return pairs;
}

std::optional<std::vector<Pair>> Read(const std::string& text) {
  const auto data = ParsePlotPairs(CleanPlotDataText(text));
  if (!data) return std::nullopt;
  return PairsOf(*data);
}

PlotData DataOf(const std::vector<Pair>& pairs) {
  PlotData data;
  for (const Pair& p : pairs) {
    data.x[data.n] = p.x;
    data.y[data.n] = p.y;
    ++data.n;
  }
  return data;
}

std::string PairsText(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i) + " " + std::to_string(i * i % 17) + "\r\n";
  return text;
}

struct Run {
  PlotRange range;
  PlotPipelineResult result;
};

std::unique_ptr<Run> Prepare(const std::string& text, int model, PlotRange range = {}, int state = kRangeAutoscale,
                             const std::string& manipulation = "", int derivative = 0) {
  auto run = std::make_unique<Run>();
  run->range = range;
  PlotPipelineInput input;
  input.dataText = text;
  input.manipulation = manipulation;
  input.fitModel = model;
  input.rangeState = state;
  input.derivativeMode = derivative;
  PreparePlotData(input, run->range, run->result);
  return run;
}

int CurveLast(const PlotCurve& curve) { return static_cast<int>(curve.x[1]); }
bool CurveIsGap(const PlotCurve& curve, int k) { return curve.x[2 + k] == kPlotHiddenCoordinate; }

TEST(PlotPipeline, ReadsPairs) {
  using Pairs = std::vector<Pair>;
  EXPECT_EQ(Read("1 2 3 4"), (Pairs{{1, 2}, {3, 4}}));
  EXPECT_EQ(Read("1 2 3"), (Pairs{{1, 2}}));
  EXPECT_EQ(Read("1,5 2;6"), (Pairs{{1, 5}, {2, 6}}));
  EXPECT_EQ(Read("(1.5e2\t-2)\r\n[3 4]"), (Pairs{{150, -2}, {3, 4}}));
  EXPECT_EQ(Read("x 1 y 2 abc"), (Pairs{{1, 2}}));
  EXPECT_EQ(Read(""), Pairs{});
  EXPECT_EQ(Read("1e+5 +2"), (Pairs{{1e5, 2}}));
  EXPECT_EQ(Read("1e 5 2"), std::nullopt);  // "1e" is no number
  EXPECT_EQ(Read("1e300 2"), std::nullopt);  // beyond a float
  EXPECT_EQ(Read("1 2 3-4 5"), std::nullopt);
  EXPECT_EQ(Read("1 2 " + std::string(36, '1') + " 3 4"), (Pairs{{1, 2}}));
  EXPECT_EQ(Read(PairsText(250))->size(), 202u);
}

TEST(PlotPipeline, KeepsAtMost201PointsAndTellsWhenThereWereMore) {
  const struct {
    int pairs, lastIndex;
  } cases[] = {{250, 202}, {201, 202}, {200, 201}, {1, 2}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pairs);
    EXPECT_EQ(Prepare(PairsText(c.pairs), kFitNone)->result.points.lastIndex, c.lastIndex);
  }
}

TEST(PlotPipeline, RejectedTextHoldsNoPair) {
  for (const int state : {kRangeAutoscale, kRangeKeep}) {
    SCOPED_TRACE(state);
    const auto run = Prepare("1 2 3e 4", kFitLine, {0, 10, 0, 20}, state);
    EXPECT_EQ(run->result.points.lastIndex, 0);
    EXPECT_EQ(run->result.equation, "");
    EXPECT_GT(run->result.xTicks.lastSlot, 3);
    EXPECT_EQ(run->range.xMax, state == kRangeKeep ? 10 : 6);
  }
}

TEST(PlotPipeline, ManipulatesSortsAndDifferentiates) {
  PlotData data = DataOf({{1, 1}, {2, 2}, {3, -1}, {4, 4}});
  EXPECT_EQ(ManipulatePlotData(data, "y*2", 0), 0);
  EXPECT_EQ(PairsOf(data), (std::vector<Pair>{{1, 2}, {2, 4}, {3, -2}, {4, 8}}));
  int failedPoint = -1;
  EXPECT_EQ(ManipulatePlotData(data, "ln(y)", 0, &failedPoint), 10);  // stops at the third point
  EXPECT_EQ(failedPoint, 2);
  EXPECT_FLOAT_EQ(data.y[1], std::log(4.0f));
  EXPECT_EQ(data.y[2], -2);
  EXPECT_EQ(data.y[3], 8);
  EXPECT_EQ(ManipulatePlotData(data, "  ", 0), 0);

  data = DataOf({{2, 4}, {0, 0}, {1, 1}});
  SortPlotData(data);
  EXPECT_EQ(PairsOf(data), (std::vector<Pair>{{0, 0}, {1, 1}, {2, 4}}));
  PlotData once = data;
  DifferentiatePlotData(once, 1);
  EXPECT_EQ(PairsOf(once), (std::vector<Pair>{{0.5, 1}, {1.5, 3}}));
  DifferentiatePlotData(data, 2);
  EXPECT_EQ(PairsOf(data), (std::vector<Pair>{{1, 2}}));
  PlotData two = DataOf({{0, 0}, {1, 1}});
  DifferentiatePlotData(two, 2);
  EXPECT_EQ(two.n, 0);
  PlotData sameX = DataOf({{0, 0}, {1, 1}, {1, 5}, {2, 6}});
  DifferentiatePlotData(sameX, 1);
  EXPECT_EQ(PairsOf(sameX), (std::vector<Pair>{{0.5, 1}, {1.5, 1}}));
}

TEST(PlotPipeline, ScalesTheRange) {
  struct Case {
    const char* name;
    std::vector<Pair> pairs;
    int state;
    PlotRange kept;
    double xMin, xMax, yMin, yMax;  // the working range
  };
  const Case cases[] = {
      {"autoscale", {{0, 0}, {8, 8}}, kRangeAutoscale, {}, -1, 9.125, -1, 9.125},
      {"y all 3", {{0, 3}, {8, 3}}, 2, {}, -0.0008, 8.0008, 2.99995 - 1e-9, 3.00005 + 1e-9},
      {"y all 0", {{0, 0}, {8, 0}}, 2, {}, -0.0008, 8.0008, -4.0008, 4.0008},
      {"one point twice", {{2, 3}, {2, 3}}, 2, {}, 0.9998, 3.0002, 1.9998, 4.0002},
      {"kept", {{1, 1}}, kRangeKeep, {0, 10, 0, 20}, -0.001, 10.001, -0.002, 20.002},
      {"no point", {}, kRangeAutoscale, {}, -1.0007, 6.0007, -1.0007, 6.0007},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotRange range = c.kept;
    const WorkingRange w = ScalePlotRange(DataOf(c.pairs), c.state, range);
    EXPECT_NEAR(w.xMin, c.xMin, 1e-4);
    EXPECT_NEAR(w.xMax, c.xMax, 1e-4);
    EXPECT_NEAR(w.yMin, c.yMin, 1e-4);
    EXPECT_NEAR(w.yMax, c.yMax, 1e-4);
  }
  PlotRange range{0, 10, 0, 20};
  ScalePlotRange(DataOf({{1, 1}}), kRangeKeep, range);
  EXPECT_EQ(range.xMax, 10);
  // A kept window narrower than the guard is kept as widened; drawn again, it stays.
  range = {1, 1.00001f, 999990, 999992};
  for (int drawing = 0; drawing < 2; ++drawing) {
    ScalePlotRange(DataOf({{1, 1}}), kRangeKeep, range);
    EXPECT_FLOAT_EQ(range.xMin, 0.99995f);
    EXPECT_FLOAT_EQ(range.xMax, 1.00006f);
    EXPECT_FLOAT_EQ(range.yMin, 999985);
    EXPECT_FLOAT_EQ(range.yMax, 999997);
  }
  ScalePlotRange(DataOf({{0, 0}, {8, 8}}), kRangeAutoscale, range);
  EXPECT_FLOAT_EQ(range.xMin, -1);
  EXPECT_FLOAT_EQ(range.yMax, 9.125);
}

TEST(PlotPipeline, TickStepsAndLabels) {
  const std::pair<double, double> steps[] = {{7, 1}, {1, 0.1}, {0.5, 0.05}, {100, 20}, {250, 25}, {0.03, 0.02}};
  for (const auto& [span, step] : steps) EXPECT_NEAR(TickStep(span), step, step * 1e-9) << span;
  EXPECT_EQ(TickLabel(1e-17, 1), "0");
  EXPECT_EQ(TickLabel(1.5e6, 1e5), "1.5E+6");
  EXPECT_EQ(TickLabel(2e-12, 1e-12), "2E-12");
  EXPECT_EQ(TickLabel(1e100, 1e99), "1E+100");
  EXPECT_EQ(TickLabel(-2.5, 0.5), "-2.5");

  const auto run = Prepare("0 0 8 8", kFitNone);
  const AxisTicks& x = run->result.xTicks;
  ASSERT_EQ(x.lastSlot, 6);
  const char* labels[] = {"0", "2", "4", "6", "8"};
  for (int s = 2; s <= 6; ++s) {
    EXPECT_EQ(x.label[s], labels[s - 2]);
    EXPECT_EQ(x.row[s], 380);
    EXPECT_EQ(x.column[s], static_cast<int>(80 + (2 * (s - 2) + 1) * 340 / 10.125));
  }
}

TEST(PlotPipeline, FitsAndWritesTexts) {
  const auto line = Prepare("1 3 2 5 3 7 4 9", kFitLine);
  EXPECT_EQ(line->result.equation, "1 + 2 * X");
  EXPECT_EQ(line->result.r2, "1");
  EXPECT_EQ(line->result.sse, "0");
  EXPECT_GT(CurveLast(line->result.dataCurve), 300);

  std::string power;
  for (int x = 1; x <= 5; ++x) power += std::to_string(x) + " " + std::to_string(2 * std::pow(x, 1.5)) + " ";
  EXPECT_EQ(Prepare(power, kFitBestFit)->result.fittedCode, kFitPower);
  const auto flat = Prepare("1 2 2 2 3 2", kFitBestFit);
  EXPECT_EQ(flat->result.fittedCode, 0);
  EXPECT_EQ(flat->result.equation + flat->result.r2 + flat->result.sse, "");
  EXPECT_EQ(CurveLast(flat->result.dataCurve), 0);
}

TEST(PlotPipeline, ReciprocalCurveBreaksAtThePole) {
  const auto run = Prepare("-2 -1.5 -1 -3 1 3 2 1.5", kFitReciprocal);
  ASSERT_EQ(run->result.fittedCode, kFitReciprocal);
  const PlotCurve& curve = run->result.dataCurve;
  bool gap = false;
  for (int k = 0; k < CurveLast(curve); ++k) {
    if (CurveIsGap(curve, k)) gap = true;
    ASSERT_TRUE(CurveIsGap(curve, k) || (curve.y[2 + k] >= 180 && curve.y[2 + k] <= 380));
  }
  EXPECT_TRUE(gap);
}

TEST(PlotPipeline, Interpolations) {
  EXPECT_EQ(CurveLast(Prepare("0 0 1 1 1 2 2 0", kInterpolateSpline)->result.dataCurve), 0);
  const auto inside = Prepare("0 0 1 1 2 0", kInterpolatePolyline);
  EXPECT_EQ(inside->result.interpolation, InterpolationState::DirectInWindow);
  EXPECT_EQ(CurveLast(inside->result.dataCurve), 0);
  const auto spline = Prepare("0 0 1 1 2 0", kInterpolateSpline);
  EXPECT_GT(CurveLast(spline->result.dataCurve), 100);
  const auto zoomed = Prepare("1000 1 1005 3 1010 2", kInterpolateSpline, {1004.99f, 1005.04f, 2, 4}, kRangeKeep);
  EXPECT_GT(CurveLast(zoomed->result.dataCurve), 100);
  const auto polylineZoom =
      Prepare("1000 1 1005 3 1010 2", kInterpolatePolyline, {1004.99f, 1005.04f, 2, 4}, kRangeKeep);
  EXPECT_EQ(polylineZoom->result.interpolation, InterpolationState::Sampled);
  EXPECT_GT(CurveLast(polylineZoom->result.dataCurve), 100);
}

}  // namespace
