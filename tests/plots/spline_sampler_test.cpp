// The ternary plot's clamped parametric spline against hand-computed values: open and closed curves, the
// second derivatives it solves for, and curves that pass through every control point.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "plots/spline_sampler_logic.h"

namespace {

struct Samples {
  std::vector<float> x, y;
};

Samples Sample(std::vector<float> x, std::vector<float> y, int steps, bool closed) {
  const int n = static_cast<int>(x.size()) - 1;
  Samples s{std::vector<float>(static_cast<std::size_t>(n * steps + 1)),
            std::vector<float>(static_cast<std::size_t>(n * steps + 1))};
  SampleSplineCurve(n, steps, closed, x, y, s.x, s.y);
  return s;
}

void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << "sample " << i;
}

TEST(SplineSampler, SecondDerivativesOfOpenCurves) {
  const struct {
    std::vector<float> values;
    std::vector<float> quadratic;  // M[0], then M[k] / 2
  } cases[] = {
      {{0, 1}, {6.1875f, -3.1875f}},  // row 1 is eliminated twice: not 6 and -6
      {{0, 1, 2}, {3, 0, -1.5f}},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.values.size()) - 1;
    std::array<float, 50> linear{}, quadratic{}, cubic{};
    SolveSplineSystem(n, 0, 0, c.values, linear, quadratic, cubic);
    for (std::size_t i = 0; i < c.quadratic.size(); ++i)
      EXPECT_NEAR(quadratic[i], c.quadratic[i], 1e-5) << n << "/" << i;
  }
  std::array<float, 50> linear{}, quadratic{}, cubic{};
  const std::vector<float> rise{0, 1};
  SolveSplineSystem(1, 0, 0, rise, linear, quadratic, cubic);
  EXPECT_NEAR(linear[1], -0.09375, 1e-6);  // the slope at the end point
  EXPECT_NEAR(cubic[1], -2.09375, 1e-6);
}

TEST(SplineSampler, OpenCurveSamples) {
  ExpectSamples(Sample({0, 1}, {0, 0}, 2, false).x, {0, 0.51171875f, 1});
}

TEST(SplineSampler, ClosedTriangle) {
  const Samples s = Sample({0, 100, 0, 0}, {0, 0, 100, 0}, 4, true);
  ExpectSamples(s.x, {0, 22.1875f, 55, 85.3125f, 100, 90, 62.5f, 28.75f, 0, -15, -17.5f, -11.25f, 0});
  ExpectSamples(s.y, {0, -11.25f, -17.5f, -15, 0, 28.75f, 62.5f, 90, 100, 85.3125f, 55, 22.1875f, 0});
}

TEST(SplineSampler, ClosedCurveOfTwoPointsRunsOutAndBack) {
  const Samples s = Sample({10, 50, 99}, {20, 80, 99}, 4, true);  // the last point becomes the first
  ASSERT_EQ(s.x.size(), 9u);
  for (std::size_t i = 0; i <= 4; ++i) {
    EXPECT_NEAR(s.x[i], s.x[8 - i], 1e-4) << i;
    EXPECT_NEAR(s.y[i], s.y[8 - i], 1e-4) << i;
  }
}

TEST(SplineSampler, EveryCurvePassesThroughItsPoints) {
  std::vector<float> x, y;
  unsigned seed = 7;
  for (int i = 0; i < 50; ++i) {
    seed = seed * 214013u + 2531011u;
    x.push_back(static_cast<float>(seed >> 16 & 0x3FFF));
    seed = seed * 214013u + 2531011u;
    y.push_back(static_cast<float>(seed >> 16 & 0x3FFF));
  }
  for (bool closed : {false, true}) {
    const Samples s = Sample(x, y, 49, closed);
    for (std::size_t k = 0; k < x.size(); ++k) {
      const float expectedX = closed && k + 1 == x.size() ? x[0] : x[k];
      EXPECT_NEAR(s.x[k * 49], expectedX, 0.05f) << k;
    }
  }
}

TEST(SplineSampler, RefusesSegmentCountsOutOfRange) {
  std::vector<float> x(60, 1.0f), y(60, 1.0f), sx(3000, -7.0f), sy(3000, -7.0f);
  SampleSplineCurve(0, 49, false, x, y, sx, sy);
  SampleSplineCurve(50, 49, false, x, y, sx, sy);
  EXPECT_EQ(sx[0], -7.0f);
}

}  // namespace
