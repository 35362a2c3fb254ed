// The fit engine against certified reference data (NIST StRD Norris, Pontius, DanWood; Anscombe's quartet I).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plots/curve_fit_logic.h"
#include "plots/plot_pipeline_data_logic.h"
#include "plots/plot_pipeline_logic.h"

namespace {

struct Fit {
  int result = 1;
  FitCoefficients c;
  FitStatistics s;
};

Fit FitOf(const std::vector<double>& x, const std::vector<double>& y, int code) {
  Fit fit;
  fit.result = FitModel(x, y, fit.s, fit.c, static_cast<int>(x.size()), code);
  fit.c = CoefficientsInX(code, fit.c);
  return fit;
}

void ExpectRelative(double actual, double expected, double tolerance) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance);
}

const std::vector<double> kNorrisX = {0.2,   337.4, 118.2, 884.6, 10.1,  226.5, 666.3, 996.3, 448.6, 777.0, 558.2, 0.4,
                                     0.6,   775.5, 666.9, 338.0, 447.5, 11.6,  556.0, 228.1, 995.8, 887.6, 120.2, 0.3,
                                     0.3,   556.8, 339.1, 887.2, 999.0, 779.0, 11.1,  118.3, 229.2, 669.1, 448.9, 0.5};
const std::vector<double> kNorrisY = {0.1,   338.8, 118.1, 888.0, 9.2,   228.1, 668.5, 998.5, 449.1, 778.9, 559.2, 0.3,
                                     0.1,   778.1, 668.8, 339.3, 448.9, 10.8,  557.7, 228.3, 998.0, 888.8, 119.6, 0.3,
                                     0.6,   557.6, 339.3, 888.0, 998.5, 778.9, 10.2,  117.6, 228.9, 668.4, 449.2, 0.2};

std::vector<double> PontiusX() {
  std::vector<double> x;
  for (int series = 0; series < 2; ++series)
    for (int k = 1; k <= 20; ++k) x.push_back(150000.0 * k);
  return x;
}
const std::vector<double> kPontiusY = {
    .11019, .21956, .32949, .43899, .54803, .65694, .76562, .87487, .98292, 1.09146, 1.20001, 1.30822, 1.41599, 1.52399,
    1.63194, 1.73947, 1.84646, 1.95392, 2.06128, 2.16844, .11052, .22018, .32939, .43886, .54798, .65739, .76596, .87474,
    .98300, 1.09150, 1.20004, 1.30818, 1.41613, 1.52408, 1.63159, 1.73965, 1.84696, 1.95445, 2.06177, 2.16829};

const std::vector<double> kDanWoodX = {1.309, 1.471, 1.490, 1.565, 1.611, 1.680};
const std::vector<double> kDanWoodY = {2.138, 3.421, 3.597, 4.340, 4.882, 5.660};

TEST(CurveFitReference, NorrisStraightLine) {
  const Fit fit = FitOf(kNorrisX, kNorrisY, kFitLine);
  ASSERT_EQ(fit.result, 0);
  EXPECT_NEAR(fit.c.a, -0.262323073774029, 1e-5);
  ExpectRelative(fit.c.b, 1.00211681802045, 1e-6);
  EXPECT_NEAR(fit.s.r2, 0.999993745883712, 1e-7);
  ExpectRelative(fit.s.sse, 26.6173985294224, 2e-5);
}

TEST(CurveFitReference, PontiusQuadratic) {
  const Fit fit = FitOf(PontiusX(), kPontiusY, kFitQuadratic);
  ASSERT_EQ(fit.result, 0);
  const FitCoefficients& inX = fit.c;
  ExpectRelative(inX.a, 0.673565789473684E-03, 1e-5);
  ExpectRelative(inX.b, 0.732059160401003E-06, 1e-5);
  ExpectRelative(inX.c, -0.316081871345029E-14, 1e-5);
  ExpectRelative(fit.s.sse, 0.155761768796992E-05, 1e-4);
  EXPECT_NEAR(fit.s.r2, 0.999999900178537, 1e-7);
}

TEST(CurveFitReference, DanWoodPowerLiesBetweenLinearisedAndCertified) {
  const Fit fit = FitOf(kDanWoodX, kDanWoodY, kFitPower);
  ASSERT_EQ(fit.result, 0);
  EXPECT_GE(fit.s.sse, 4.3173e-3);
  EXPECT_LE(fit.s.sse, 5.72e-3);
  EXPECT_NEAR(fit.c.a, 0.76886226176, 0.02);
  EXPECT_NEAR(fit.c.b, 3.8604055871, 0.05);
}

TEST(CurveFitReference, DanWoodBestFitIsTheCubic) {
  PlotData data;
  data.n = static_cast<int>(kDanWoodX.size());
  std::copy(kDanWoodX.begin(), kDanWoodX.end(), data.x.begin());
  std::copy(kDanWoodY.begin(), kDanWoodY.end(), data.y.begin());
  EXPECT_EQ(BestFitModel(data), kFitCubic);
  ExpectRelative(FitOf(kDanWoodX, kDanWoodY, kFitCubic).s.sse, 7.445e-4, 1e-3);
  ExpectRelative(FitOf(kDanWoodX, kDanWoodY, kFitQuadratic).s.sse, 9.803e-4, 1e-3);
}

TEST(CurveFitReference, AnscombeOne) {
  const Fit fit = FitOf({10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5},
                        {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68}, kFitLine);
  ASSERT_EQ(fit.result, 0);
  ExpectRelative(fit.c.a, 3.00009, 1e-5);
  ExpectRelative(fit.c.b, 0.50009, 1e-5);
  ExpectRelative(fit.s.r2, 0.66654, 1e-5);
  ExpectRelative(fit.s.sse, 13.7627, 1e-5);
}

}  // namespace
