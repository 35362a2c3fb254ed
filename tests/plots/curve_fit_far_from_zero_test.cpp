// Quadratic and cubic fits over Julian dates with readings in the millions: every coefficient the equation shows
// is the exact least-squares coefficient of the readings as read (doubles), to the digits shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "plots/curve_fit_logic.h"
#include "plots/plot_pipeline_texts_logic.h"
#include "tests/plots/exact_least_squares.h"

namespace {

struct Readings {
  const char* name;
  std::vector<double> x, y;
};

// count readings: x from `x(k)`, y from `y(k)`, each given as the text a user types.
Readings Typed(const char* name, int count, const std::function<std::string(int)>& x,
               const std::function<std::string(int)>& y) {
  Readings readings{name, {}, {}};
  for (int k = 0; k < count; ++k) {
    readings.x.push_back(std::stod(x(k)));
    readings.y.push_back(std::stod(y(k)));
  }
  return readings;
}

std::string Decimal(long long units, int decimals) {
  std::string digits = std::to_string(units < 0 ? -units : units);
  digits.insert(0, static_cast<std::size_t>(std::max(0, decimals + 1 - static_cast<int>(digits.size()))), '0');
  digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  return (units < 0 ? "-" : "") + digits;
}

// A small irregular noise in -5..5.
int Noise(int k) { return (k * 37 + 11) % 11 - 5; }

std::vector<Readings> Sets() {
  return {
      // y = 2x + 0.5 exactly in double: quarter days.
      Typed("collinear, quarter days", 12, [](int k) { return Decimal(246000000 + 25LL * k, 2); },
            [](int k) { return Decimal(492000050 + 50LL * k, 2); }),
      // The same line typed in tenths: the doubles of x and y round apart.
      Typed("collinear as typed, tenths", 11, [](int k) { return Decimal(24600000 + k, 1); },
            [](int k) { return Decimal(49200005 + 2LL * k, 1); }),
      Typed("noisy line, tenths", 15, [](int k) { return Decimal(24600003 + k, 1); },
            [](int k) { return Decimal(5301234567LL + 12345LL * k + 13 * Noise(k), 3); }),
      // y = 5E+06 + 2t - 0.5t^2 + 0.125t^3, t = x - 2460000, in quarter days: exact in double.
      Typed("cubic, quarter days", 16, [](int k) { return Decimal(246000000 + 25LL * k, 2); },
            [](int k) {
              const double t = k / 4.0;
              return Decimal(static_cast<long long>((5e6 + 2 * t - 0.5 * t * t + 0.125 * t * t * t) * 1e9), 9);
            }),
      Typed("noisy cubic, days", 20, [](int k) { return Decimal(24600005 + 10LL * k, 1); },
            [](int k) {
              const long long cents = 123456789LL + 25050LL * k - 325LL * k * k + 12LL * k * k * k + 7 * Noise(k);
              return Decimal(cents, 2);
            }),
      Typed("noisy curve, millions, hours", 24, [](int k) { return Decimal(2460000000000LL + 41667LL * k, 6); },
            [](int k) { return Decimal(7654321000LL + 250000LL * k - 900LL * k * k + 61 * Noise(k), 3); }),
  };
}

TEST(CurveFitFarFromZero, ShownCoefficientsAreTheExactLeastSquares) {
  for (const Readings& set : Sets()) {
    for (const int code : {kFitQuadratic, kFitCubic}) {
      SCOPED_TRACE(std::string(set.name) + " code " + std::to_string(code));
      const int degree = code == kFitQuadratic ? 2 : 3;
      const std::array<double, 4> exact = ExactPolynomialFit(set.x, set.y, degree);
      FitStatistics statistics;
      FitCoefficients coefficients;
      ASSERT_EQ(FitModel(set.x, set.y, statistics, coefficients, static_cast<int>(set.x.size()), code), 0);
      EXPECT_EQ(FitEquationText(code, coefficients),
                FitEquationText(code, FitCoefficients{exact[0], exact[1], exact[2], exact[3]}));
    }
  }
}

// Readings that lie exactly on the curve leave nothing over: SSE 0 and R\xb2 1, not a rounding remnant.
TEST(CurveFitFarFromZero, ExactReadingsLeaveNoSquaredError) {
  const std::vector<Readings> sets = Sets();
  for (const int index : {0, 3}) {
    for (const int code : {kFitQuadratic, kFitCubic}) {
      if (index == 3 && code == kFitQuadratic) continue;  // the cubic set is not a parabola
      SCOPED_TRACE(std::string(sets[index].name) + " code " + std::to_string(code));
      FitStatistics statistics;
      FitCoefficients coefficients;
      ASSERT_EQ(FitModel(sets[index].x, sets[index].y, statistics, coefficients,
                         static_cast<int>(sets[index].x.size()), code),
                0);
      EXPECT_EQ(statistics.sse, 0);
      EXPECT_EQ(statistics.r2, 1);
    }
  }
}

// The reference itself: an exact line through exact doubles has no square term.
TEST(CurveFitFarFromZero, ExactReferenceOfAnExactLine) {
  const std::vector<double> x{2460000.25, 2460000.5, 2460001, 2460003.75}, y{4920000.5 + 0.5, 4920001.5, 4920002.5,
                                                                            4920008};
  EXPECT_EQ(ExactPolynomialFit(x, y, 2), (std::array<double, 4>{0.5, 2, 0, 0}));
  EXPECT_EQ(ExactPolynomialFit(std::vector<double>{-1, 0, 1, 2}, std::vector<double>{1, 0, 1, 4}, 3),
            (std::array<double, 4>{0, 0, 1, 0}));
}

}  // namespace
