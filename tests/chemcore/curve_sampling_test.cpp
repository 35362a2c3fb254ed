#include "chemcore/curve_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <memory>
#include <string>

namespace {

constexpr PlotFrame kFrame{80, 380, 340, 200};
constexpr int kRadians = 1;

struct Sampling {
  int code = 0;
  std::array<float, 2> suggested{-12345, -12345};
  std::unique_ptr<PlotCurve> curve = std::make_unique<PlotCurve>();
};

Sampling Sample(std::string text, PlotRange range, int order = 0, int samples = 340) {
  Sampling result;
  result.curve->x[0] = kPlotCurveCapacity;
  double single = 0;
  result.code = SampleFunctionCurve(1, kRadians, order, text, single, range, result.suggested, kFrame, samples,
                                    *result.curve);
  return result;
}

float PointX(const PlotCurve& curve, int k) { return curve.x[kPlotCurveFirstPoint + k]; }
float PointY(const PlotCurve& curve, int k) { return curve.y[kPlotCurveFirstPoint + k]; }
bool Hidden(const PlotCurve& curve, int k) {
  return PointX(curve, k) == kPlotHiddenCoordinate && PointY(curve, k) == kPlotHiddenCoordinate;
}

TEST(SampleFunctionCurve, ProposedRanges) {
  const struct {
    const char* text;
    PlotRange range;
    int order;
    float low;
    float high;
    float tolerance;
  } cases[] = {
      {"sin(x)", {-10, 10, -1, 1}, 0, -1, 1, 1e-3f},
      {"x^2", {-1, 1, 0, 1}, 1, -2, 2, 2e-2f},
      {"x^2", {-1, 1, 0, 1}, 2, 1.399f, 2.601f, 1e-3f},
      // flat curve: a band of 0.601 around it
      {"5", {-10, 10, 0, 10}, 0, 4.399f, 5.601f, 1e-6f},
      // a pole: the 15 extreme values on each side are left out; sample 170 is at x = 0, moved to just above it
      {"1/x", {-10, 10, -5, 5}, 0, -1.133f, 1.214f, 1e-3f},
      // x exactly 0 is moved off zero, so there is no gap
      {"sin(x)/x", {0, 10, -1, 1}, 0, -0.217f, 1, 1e-3f},
  };
  for (const auto& c : cases) {
    const Sampling result = Sample(c.text, c.range, c.order);
    EXPECT_EQ(result.code, 0) << c.text;
    EXPECT_NEAR(result.suggested[0], c.low, c.tolerance) << c.text << " order " << c.order;
    EXPECT_NEAR(result.suggested[1], c.high, c.tolerance) << c.text << " order " << c.order;
    EXPECT_EQ(result.curve->x[1], 339) << c.text;
  }
}

TEST(SampleFunctionCurve, MapsValuesToPixelsAndClipsAtTheEdges) {
  // y = x over -10..10 seen through -5.03..5.03: hidden below, drawn from the bottom edge to the top
  // edge, hidden above.
  const Sampling rising = Sample("x", {-10, 10, -5.03f, 5.03f});
  ASSERT_EQ(rising.code, 0);
  const PlotCurve& up = *rising.curve;
  int firstShown = 0;
  while (firstShown < 340 && Hidden(up, firstShown)) ++firstShown;
  int lastShown = 339;
  while (lastShown >= 0 && Hidden(up, lastShown)) --lastShown;
  ASSERT_LT(firstShown, lastShown);
  EXPECT_GT(firstShown, 50);
  EXPECT_LT(lastShown, 290);
  EXPECT_EQ(PointY(up, firstShown), 380 - 1);
  EXPECT_EQ(PointY(up, lastShown), 380 - 200 + 1);
  for (int k = firstShown; k <= lastShown; ++k) {
    EXPECT_EQ(PointX(up, k), 80 + k);
    EXPECT_GT(PointY(up, k), 180);
    EXPECT_LT(PointY(up, k), 380);
  }
  for (int k = firstShown + 2; k < lastShown; ++k) EXPECT_LT(PointY(up, k), PointY(up, k - 1));
  EXPECT_NEAR(PointY(up, 170), 280, 1e-3);  // x = 0 sits in the middle of the frame

  // y = -x comes in from above: the point before re-entry moves to the top edge.
  const Sampling falling = Sample("-x", {-10, 10, -5.03f, 5.03f});
  ASSERT_EQ(falling.code, 0);
  EXPECT_TRUE(Hidden(*falling.curve, firstShown - 1));
  EXPECT_EQ(PointY(*falling.curve, firstShown), 380 - 200 + 1);
  EXPECT_EQ(PointY(*falling.curve, lastShown), 380 - 1);
}

TEST(SampleFunctionCurve, FailuresLeaveNoSegments) {
  const struct {
    const char* text;
    PlotRange range;
    int order;
    int samples;
    int expected;
  } cases[] = {
      {"ln(x)", {-1, 1, -1, 1}, 0, 340, 10},
      {"1/(x-5)", {0, 10, -1, 1}, 0, 10, 3},  // x steps to 5 exactly
      {"sqrt(x)", {-1, 1, -1, 1}, 0, 340, 99},
      {"exp(x)", {0, 1000, 0, 1}, 0, 340, 99},
      {"1e300*x^2", {0, 1e10f, 0, 1}, 0, 340, 99},
      {"x", {0, 1, 0, 0}, 0, 340, 99},
      {"x", {0, 1, 0, 1}, 0, 2059, 99},
      {"x", {0, 1, 0, 1}, 2, 2057, 99},
      {"x", {0, 1, 0, 1}, 0, 0, 99},
      {"x", {0, 1, 0, 1}, -1, 340, 99},
  };
  for (const auto& c : cases) {
    Sampling result = Sample(c.text, c.range, c.order, c.samples);
    EXPECT_EQ(result.code, c.expected) << c.text << " samples " << c.samples;
    EXPECT_EQ(result.curve->x[1], 0) << c.text;
  }
  EXPECT_EQ(Sample("x", {0, 1, 0, 1}, 2, 2056).code, 0);
  EXPECT_EQ(Sample("x", {0, 1, 0, 1}, 0, 2058).curve->x[1], 2057);
}

// Each sample is taken at its own x with all its digits, also far from 0 and over a narrow range.
TEST(SampleFunctionCurve, SamplesAtTheirOwnX) {
  const struct {
    const char* text;
    PlotRange range;
    int order;
    double (*expected)(double x);  // the curve's value at x
    float low;
    float high;
  } cases[] = {
      {"x-2460100", {2460100, 2460110, 0, 10}, 0, [](double x) { return x - 2460100; }, 0, 10},
      {"sin(2*pi*(x-2460100))", {2460100, 2460110, -1, 1}, 0,
       [](double x) { return std::sin(2 * std::numbers::pi * (x - 2460100)); }, -1, 1},
      {"x-1.2345", {1.2345f, 1.2346f, 0, 1e-4f}, 0, [](double x) { return x - 1.2345; }, 0, 1e-4f},
      {"x^2", {1000, 1001, 2000, 2002}, 1, [](double x) { return 2 * x; }, 2000, 2002},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Sampling result = Sample(c.text, c.range, c.order);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.curve->x[1], 339);
    const float tolerance = (c.high - c.low) * 1e-2f;
    EXPECT_NEAR(result.suggested[0], c.low, tolerance);
    EXPECT_NEAR(result.suggested[1], c.high, tolerance);
    // Point k is the value at x-min + (k + order / 2) steps, in pixels of the 200 rows of the frame.
    const double xMin = c.range.xMin;
    const double step = (static_cast<double>(c.range.xMax) - xMin) / (340 + c.order);
    int misplaced = 0;
    for (int k = 0; k < 340; ++k) {
      const double x = xMin + (k + 0.5 * c.order) * step;
      const double row = 380 - (c.expected(x) - c.range.yMin) * 200 / (c.range.yMax - c.range.yMin);
      misplaced += std::abs(PointY(*result.curve, k) - row) > 0.05;
    }
    EXPECT_EQ(misplaced, 0);
  }
}

TEST(SampleFunctionCurve, EmptyYRangeStillProposesARange) {
  // The plot samples once with y-min = y-max = 0 to scale itself from the proposal.
  const Sampling result = Sample("sin(x)", {-10, 10, 0, 0});
  EXPECT_EQ(result.code, 99);
  EXPECT_NEAR(result.suggested[0], -1, 1e-3);
  EXPECT_NEAR(result.suggested[1], 1, 1e-3);
}

TEST(SampleFunctionCurve, SyntaxErrorsLeaveTheCurveUntouched) {
  for (const char* text : {"2x", "y", "(x", "x="}) {
    Sampling result;
    result.curve->x[1] = 7;
    std::string expression = text;
    double single = 0;
    const int code = SampleFunctionCurve(1, kRadians, 0, expression, single, {0, 1, 0, 1}, result.suggested,
                                         kFrame, 340, *result.curve);
    EXPECT_GE(code, 12) << text;
    EXPECT_EQ(result.curve->x[1], 7) << text;
    EXPECT_EQ(result.suggested[0], -12345) << text;
  }
}

TEST(SampleFunctionCurve, SingleValueAndNormaliseOnlyModes) {
  PlotCurve curve;
  std::array<float, 2> suggested{};
  const struct {
    int mode;
    int angleMode;
    const char* text;
    float xMin;
    int code;
    double single;
    const char* normalised;
  } cases[] = {
      {0, kRadians, "X*2", 3, 0, 6, "x*2"},
      {0, 0, "SIN(x)", 90, 0, 1, "sin(x)"},
      {0, kRadians, "sqrt(x)", -1, 15, -1, "sqrt(x)"},
      {0, kRadians, "2x", 1, 12, -1, "2x"},
      {-1, kRadians, "2 X", 1, 0, -1, "2x"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    double single = -1;
    EXPECT_EQ(SampleFunctionCurve(c.mode, c.angleMode, 0, text, single, {c.xMin, 10, 0, 1}, suggested, kFrame,
                                  340, curve),
              c.code)
        << c.text;
    if (c.code == 0) {
      EXPECT_NEAR(single, c.single, 1e-12) << c.text;
    }
    if (c.code == 12 || c.mode < 0) {
      EXPECT_EQ(single, -1) << c.text;
    }
    EXPECT_EQ(text, c.normalised);
  }
}

}  // namespace
