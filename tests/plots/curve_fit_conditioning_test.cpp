// Fits whose readings ask more of the arithmetic than their sums in double hold: readings far from 0 beside a
// small spread, and x clustered against one far away. The shown texts are those of the exact least squares
// (computed apart in exact or 60-digit arithmetic).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numbers.h"
#include "plots/curve_fit_logic.h"
#include "plots/plot_pipeline_texts_logic.h"
#include "tests/plots/exact_least_squares.h"

namespace {

std::vector<double> Range(int first, int last) {
  std::vector<double> values;
  for (int x = first; x <= last; ++x) values.push_back(x);
  return values;
}

// y = 1E+15 + x^2 / 4, exact in double.
std::vector<double> FarParabola(const std::vector<double>& x) {
  std::vector<double> y;
  for (const double v : x) y.push_back(1e15 + v * v / 4);
  return y;
}

TEST(CurveFitConditioning, ShownTextsAreThoseOfTheExactLeastSquares) {
  struct Case {
    const char* name;
    std::vector<double> x, y;
    int code;
    const char* equation;
    const char* sse;
  };
  const Case cases[] = {
      {"line, 1E+15 + x^2/4, x 0..8", Range(0, 8), FarParabola(Range(0, 8)), kFitLine, "1E+15 + 2 * X", "19.25"},
      {"line, x 1..9", Range(1, 9), FarParabola(Range(1, 9)), kFitLine, "1E+15 + 2.5 * X", "19.25"},
      {"logarithm, x 1..9", Range(1, 9), FarParabola(Range(1, 9)), kFitLogarithm, "1E+15 + 8.49288*ln(X)",
       "95.7298"},
      {"reciprocal, x 1..9", Range(1, 9), FarParabola(Range(1, 9)), kFitReciprocal, "-17.1335/X + 1E+15",
       "203.28"},
      // Exact: 1.324999999625 - 675000000.3 X + 3.750000012E+17 X^2 - 3.75000000525E+17 X^3, SSE 2.1125.
      {"cubic, x 0 1E-9 2E-9 3E-9 1", {0, 1e-9, 2e-9, 3e-9, 1}, {1, 2, 0.5, 3, 1}, kFitCubic,
       "1.325-6.75E+08*X+3.75E+17*X^2-3.75E+17*X^3", "2.1125"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FitStatistics statistics;
    FitCoefficients coefficients;
    ASSERT_EQ(FitModel(c.x, c.y, statistics, coefficients, static_cast<int>(c.x.size()), c.code), 0);
    EXPECT_EQ(FitEquationText(c.code, coefficients), c.equation);
    EXPECT_EQ(FormatG(statistics.sse), c.sse);
  }
}

// Four x clustered h apart against one far away, h down to below what double-double resolves: each fit is the
// exact least squares to the digits shown, or no fit at all.
TEST(CurveFitConditioning, ClusteredReadingsGiveTheExactFitOrNone) {
  // The last two with a constant term of 1E-03 and 1E-05 beside readings near 1.
  const std::vector<std::vector<double>> readings{{1, 2, 0.5, 3, 1},      {1.5, 0.5, 2, 2.5, 1},
                                                  {0.3, -0.7, 0.2, 0.9, 5}, {-0.324, 2, 0.5, 3, 1},
                                                  {-0.32499, 2, 0.5, 3, 1}};
  int fitted = 0, refused = 0;
  for (double h = 1e-3; h > 1e-18; h /= 10) {
    for (const double at : {0.0, 1.0, 1000.0}) {
      for (const std::vector<double>& y : readings) {
        for (const int code : {kFitQuadratic, kFitCubic}) {
          const std::vector<double> x{at, at + h, at + 2 * h, at + 3 * h, at + 1};
          SCOPED_TRACE("h " + FormatG(h) + " at " + FormatG(at) + " code " + std::to_string(code) + " y0 " +
                       FormatG(y[0]));
          FitStatistics statistics;
          FitCoefficients coefficients;
          if (FitModel(x, y, statistics, coefficients, 5, code) != 0) {
            ++refused;
            continue;
          }
          ++fitted;
          const std::array<double, 4> exact = ExactPolynomialFit(x, y, code == kFitQuadratic ? 2 : 3);
          EXPECT_EQ(FitEquationText(code, coefficients),
                    FitEquationText(code, FitCoefficients{exact[0], exact[1], exact[2], exact[3]}));
        }
      }
    }
  }
  EXPECT_GT(fitted, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
