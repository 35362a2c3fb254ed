// The fit engine's models, failures, SSE guards and the natural spline.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plots/curve_fit_logic.h"
#include "plots/curve_fit_spline_logic.h"
#include "plots/plot_pipeline_texts_logic.h"

namespace {

struct Points {
  std::vector<double> x, y;
};

// Each x is read into a float and each y is stored rounded to float. Expected values are therefore
// compared with tolerances, not exactly.
template <typename F>
Points Sample(std::vector<double> x, F f) {
  Points p{x, {}};
  for (float v : x) p.y.push_back(static_cast<float>(f(v)));
  return p;
}

struct Fit {
  // The result starts at 1, the failure value, until FitOf stores what FitModel returns.
  int result = 1;
  FitCoefficients c;
  FitStatistics s;
};

Fit FitOf(const Points& p, int code) {
  Fit fit;
  // FitModel returns 0 on success and 1 on failure. The number of points is passed apart from the
  // vectors.
  fit.result = FitModel(p.x, p.y, fit.s, fit.c, static_cast<int>(p.x.size()), code);
  return fit;
}

TEST(CurveFitEngine, ModelsReproduceExactData) {
  struct Case {
    const char* name;
    Points points;
    int code;
    FitCoefficients expected;
    const char* equation;
  };
  // For the offset years, 0.5 * (x - 2000) + 3 expands to 0.5 * x - 997, which is the expected a
  // and b. The reciprocal equation text puts B/X before A.
  const Case cases[] = {
      {"line", Sample({1, 2, 3, 4, 5}, [](double x) { return 1 + 2 * x; }), kFitLine, {1, 2, 0, 0}, "1 + 2 * X"},
      {"offset years", Sample({2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012, 2013,
                               2014, 2015, 2016, 2017, 2018, 2019},
                              [](double x) { return 0.5 * (x - 2000) + 3; }),
       kFitLine, {-997, 0.5, 0, 0}, "-997 + 0.5 * X"},
      {"exponential", Sample({1, 2, 3, 4, 5, 6}, [](double x) { return 3 * std::exp(0.5 * x); }), kFitExponential,
       {3, 0.5, 0, 0}, "3 * exp(0.5*X)"},
      {"power", Sample({1, 2, 3, 4, 5}, [](double x) { return 2 * std::pow(x, 1.5); }), kFitPower, {2, 1.5, 0, 0},
       "2 * X^1.5"},
      {"logarithm", Sample({1, 2, 3, 4}, [](double x) { return 1 + 2 * std::log(x); }), kFitLogarithm,
       {1, 2, 0, 0}, "1 + 2*ln(X)"},
      {"reciprocal", Sample({1, 2, 4, 5}, [](double x) { return 1 + 2 / x; }), kFitReciprocal, {1, 2, 0, 0},
       "2/X + 1"},
      {"rational", Sample({0, 0.5, 1, 1.5, 3, 4}, [](double x) { return (1 + 2 * x) / (1 - 0.5 * x); }),
       kFitRational, {1, 2, -0.5, 0}, "(1+2*X)/(1-0.5*X)"},
      {"quadratic", Sample({-1, 0, 2}, [](double x) { return 1 + 2 * x - 3 * x * x; }), kFitQuadratic,
       {1, 2, -3, 0}, "1+2*X-3*X^2"},
      {"cubic", Sample({1, 2, 3, 4, 5}, [](double x) { return 1 - 2 * x + 3 * x * x + 0.5 * x * x * x; }),
       kFitCubic, {1, -2, 3, 0.5}, "1-2*X+3*X^2+0.5*X^3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Fit fit = FitOf(c.points, c.code);
    ASSERT_EQ(fit.result, 0);
    const double tolerance = 1e-4;
    // The coefficients are compared after CoefficientsInX, while FitEquationText below takes the
    // fit's coefficients as returned.
    const FitCoefficients inX = CoefficientsInX(c.code, fit.c);
    // The tolerance on a is relative where |a| is above 1, since the offset-years intercept is
    // -997.
    EXPECT_NEAR(inX.a, c.expected.a, tolerance * std::max(1.0, std::abs(c.expected.a)));
    EXPECT_NEAR(inX.b, c.expected.b, tolerance);
    EXPECT_NEAR(inX.c, c.expected.c, tolerance);
    EXPECT_NEAR(inX.d, c.expected.d, tolerance);
    EXPECT_LT(fit.s.sse, 1e-6);
    EXPECT_EQ(FitR2Text(fit.s.r2), "1");
    EXPECT_EQ(FitEquationText(c.code, fit.c), c.equation);
  }
}

TEST(CurveFitEngine, FailuresDropTheModelAndTellWhy) {
  struct Case {
    const char* name;
    Points points;
    std::vector<int> codes;
    FitFailure why;
  };
  using enum FitFailure;
  // EqualY covers codes 4 to 11, including y all 3.3, whose sums may not cancel exactly. Identical
  // x, too few points for the degree, and a rational case whose sum of x times y is 0 all give
  // TooFewPoints. The exponential rows have data whose fitted A lies outside double range. The
  // last row lists codes that are not models at all.
  const Case cases[] = {
      {"all y equal", {{1, 2, 3}, {2, 2, 2}}, {4, 5, 6, 7, 8, 9, 10, 11}, EqualY},
      {"y 3.3 leaves rounding in syy", {{1, 2, 3, 4, 5, 6, 7}, {3.3, 3.3, 3.3, 3.3, 3.3, 3.3, 3.3}},
       {4, 5, 6, 7, 8, 9, 10, 11}, EqualY},
      {"all x equal", {{2, 2, 2}, {1, 2, 3}}, {4, 5, 6, 7, 8, 9, 10, 11}, TooFewPoints},
      {"one point", {{1}, {2}}, {4, 10}, TooFewPoints},
      {"y at or below 0", {{1, 2, 3}, {1, 0, 2}}, {kFitExponential, kFitPower}, YNotPositive},
      {"x at or below 0", {{-1, 2, 3}, {1, 5, 2}}, {kFitPower, kFitLogarithm}, XNotPositive},
      {"x of 0 and -0", {{-0.0f, 2, 3}, {1, 5, 2}}, {kFitReciprocal}, XZero},
      {"sum x y of 0", {{-1, 1}, {1, 2}}, {kFitRational}, TooFewPoints},
      {"two points, degree 2", {{1, 2}, {1, 5}}, {kFitQuadratic, kFitCubic}, TooFewPoints},
      {"three x, degree 3", {{1, 2, 2, 3}, {1, 5, 4, 2}}, {kFitCubic}, TooFewPoints},
      {"further than the mean", {{1, 2, 3, 4, 5}, {1, 5, 1, 5, 1}}, {kFitRational}, NegativeR2},
      {"linear A beyond double range", {{640, 641, 642}, {2.51544e30f, 9.25378e29f, 3.40428e29f}},
       {kFitExponential}, NotComputable},  // e^(710-x)
      {"linear A below double range", {{700, 701, 702}, {8.75651e-27f, 2.38027e-26f, 6.47023e-26f}},
       {kFitExponential}, NotComputable},  // e^(x-760)
      {"not a model", {{1, 2, 3}, {1, 5, 2}}, {kFitBestFit, kFitNone, 0, 3, 12, kInterpolatePolyline}, NotComputable},
  };
  for (const Case& c : cases) {
    for (int code : c.codes) {
      SCOPED_TRACE(std::string(c.name) + " code " + std::to_string(code));
      // FitModel only reports failure, while TryFitModel returns the reason for the same data.
      EXPECT_EQ(FitOf(c.points, code).result, 1);
      FitStatistics statistics;
      FitCoefficients coefficients;
      EXPECT_EQ(TryFitModel(c.points.x, c.points.y, statistics, coefficients, static_cast<int>(c.points.x.size()),
                            code),
                c.why);
    }
  }
}

TEST(CurveFitEngine, SseGuards) {
  const std::vector<double> x{1, 2}, y{1, 2};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // ComputeSse returns -1 for a NaN coefficient, an overflowing exponent or residual, and a
  // logarithm of 0. It also returns -1 for a rational denominator of 0 (1 - 0.5 * 2) and for code
  // 3, which is not a model.
  EXPECT_EQ(ComputeSse(kFitLine, 2, x, y, {nan, 1, 0, 0}), -1);
  EXPECT_EQ(ComputeSse(kFitExponential, 2, x, y, {1, 400, 0, 0}), -1);   // |B x| of 705 or more
  EXPECT_EQ(ComputeSse(kFitExponential, 2, x, y, {1, 300, 0, 0}), -1);  // a residual of 1E153 or more
  EXPECT_EQ(ComputeSse(kFitLogarithm, 2, std::vector<double>{0, 1}, y, {1, 1, 0, 0}), -1);
  EXPECT_EQ(ComputeSse(kFitRational, 2, std::vector<double>{2, 1}, y, {1, 1, -0.5, 0}), -1);
  EXPECT_EQ(ComputeSse(3, 2, x, y, {}), -1);
  // A line y = x through points on y = x leaves an SSE of exactly 0.
  EXPECT_DOUBLE_EQ(ComputeSse(kFitLine, 2, x, y, {0, 1, 0, 0}), 0);
}

TEST(CurveFitEngine, RefinementKeepsAnExactFit) {
  const Points p = Sample({1, 2, 3, 4, 5, 6}, [](double x) { return 3 * std::exp(0.5 * x); });
  const Fit fit = FitOf(p, kFitExponential);
  ASSERT_EQ(fit.result, 0);
  // The bound is widened because y is stored as float and reaches about 3 * e^3, near 60.
  EXPECT_LT(fit.s.sse, 1e-9 * 1e4);  // float data of values up to 60
  EXPECT_NEAR(fit.c.a, 3, 1e-5);
  EXPECT_NEAR(fit.c.b, 0.5, 1e-6);
}

TEST(CurveFitEngine, NaturalSpline) {
  std::vector<SplineSegment> s(3);
  // For the points (0,0), (1,1) and (2,0), natural ends give a middle second derivative of -3. The
  // first segment is then b = 1 + 0.5 = 1.5, c = 0 and d = -3 / 6 = -0.5.
  ASSERT_TRUE(SolveNaturalSpline(std::vector<double>{0, 1, 2}, std::vector<double>{0, 1, 0}, s, 3));
  EXPECT_FLOAT_EQ(s[0].a, 0);
  EXPECT_FLOAT_EQ(s[0].b, 1.5);
  EXPECT_FLOAT_EQ(s[0].c, 0);
  EXPECT_FLOAT_EQ(s[0].d, -0.5);

  const std::vector<double> x{0, 1, 2, 3};
  std::vector<double> y;
  for (double v : x) y.push_back(std::exp(v));
  ASSERT_TRUE(SolveNaturalSpline(x, y, s, 4));
  const double expected[3][3] = {{1.46600, 0, 0.25228}, {2.22285, 0.75685, 1.69107}, {8.80977, 5.83007, -1.94336}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(s[i].b, expected[i][0], 1e-4);
    EXPECT_NEAR(s[i].c, expected[i][1], 1e-4);
    EXPECT_NEAR(s[i].d, expected[i][2], 1e-4);
  }

  // Two points give a straight line, with slope (6 - 2) / (3 - 1) = 2 and no cubic term.
  ASSERT_TRUE(SolveNaturalSpline(std::vector<double>{1, 3}, std::vector<double>{2, 6}, s, 2));
  EXPECT_FLOAT_EQ(s[0].b, 2);
  EXPECT_FLOAT_EQ(s[0].d, 0);
  // Two equal x values make the spline unsolvable, so it returns false.
  EXPECT_FALSE(SolveNaturalSpline(std::vector<double>{1, 1}, std::vector<double>{2, 6}, s, 2));
}

}  // namespace
