// Curve fits as the dialog shows them (equation, R2, SSE), against least squares computed independently in
// exact and 60-digit arithmetic on the digits typed: NIST StRD Norris, Pontius and Longley (employment against the
// years 1947-1962), the vapour pressure of water against kelvin temperatures, a yearly series over 1990-2020 and
// readings far from 0.
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls/control_messages.h"
#include "tests/plots_ui/function_plot_fixture.h"

namespace {

using namespace funcplot_test;

// "x y" per line, as a user pastes it.
std::string PairsText(const std::vector<double>& x, const std::vector<double>& y) {
  std::ostringstream text;
  // Nine significant digits, enough to write 2460100.15 or 1000005.3125 without rounding.
  text.precision(9);
  for (std::size_t i = 0; i < x.size(); ++i) text << x[i] << ' ' << y[i] << "\r\n";
  return text.str();
}

// first, first + 1, ..., last.
std::vector<double> Integers(int first, int last) {
  // Both ends are included: Integers(1947, 1962) gives 16 values.
  std::vector<double> values;
  for (int value = first; value <= last; ++value) values.push_back(value);
  return values;
}

// 36 pairs.
const std::string norris = PairsText(
    {0.2,   337.4, 118.2, 884.6, 10.1,  226.5, 666.3, 996.3, 448.6, 777.0, 558.2, 0.4,   0.6,   775.5, 666.9, 338.0, 447.5, 11.6,
     556.0, 228.1, 995.8, 887.6, 120.2, 0.3,   0.3,   556.8, 339.1, 887.2, 999.0, 779.0, 11.1,  118.3, 229.2, 669.1, 448.9, 0.5},
    {0.1,   338.8, 118.1, 888.0, 9.2,   228.1, 668.5, 998.5, 449.1, 778.9, 559.2, 0.3,   0.1,   778.1, 668.8, 339.3, 448.9, 10.8,
     557.7, 228.3, 998.0, 888.8, 119.6, 0.3,   0.6,   557.6, 339.3, 888.0, 998.5, 778.9, 10.2,  117.6, 228.9, 668.4, 449.2, 0.2});

// x runs 150000, 300000, ..., 3000000 twice, matching the 40 y readings below.
std::vector<double> PontiusX() {
  std::vector<double> x;
  for (int series = 0; series < 2; ++series)
    for (int k = 1; k <= 20; ++k) x.push_back(150000.0 * k);
  return x;
}
const std::string pontius = PairsText(
    PontiusX(), {.11019,  .21956,  .32949,  .43899,  .54803,  .65694,  .76562,  .87487,  .98292,  1.09146,
                 1.20001, 1.30822, 1.41599, 1.52399, 1.63194, 1.73947, 1.84646, 1.95392, 2.06128, 2.16844,
                 .11052,  .22018,  .32939,  .43886,  .54798,  .65739,  .76596,  .87474,  .98300,  1.09150,
                 1.20004, 1.30818, 1.41613, 1.52408, 1.63159, 1.73965, 1.84696, 1.95445, 2.06177, 2.16829});

// Water's vapour pressure (kPa) from 273.15 K to 373.15 K.
const std::string kelvin =
    PairsText({273.15, 283.15, 293.15, 303.15, 313.15, 323.15, 333.15, 343.15, 353.15, 363.15, 373.15},
              {0.6113, 1.2281, 2.3388, 4.2455, 7.3814, 12.344, 19.932, 31.176, 47.373, 70.117, 101.32});

// Sixteen values, one per year from 1947 to 1962.
const std::vector<double> kLongleyEmployment = {60323, 61122, 60171, 61187, 63221, 63639, 64989, 63761,
                                                 66019, 67857, 68169, 66513, 68655, 69564, 69331, 70551};
const std::string longley = PairsText(Integers(1947, 1962), kLongleyEmployment);

// A yearly series (ppm) with a slight curvature.
const std::string co2 = PairsText(
    Integers(1990, 2020), {354.45, 355.70, 356.54, 357.21, 358.96, 360.97, 362.74, 363.88, 366.84, 368.54, 369.71,
                        371.32, 373.45, 375.98, 377.70, 379.98, 382.09, 384.02, 385.83, 387.64, 390.10, 391.85,
                        394.06, 396.74, 398.81, 401.01, 404.41, 406.76, 408.72, 411.66, 414.24});

// Readings 101300-101330, far from 0 compared with their spread: y = (5 + 2u) / (1 + 0.02u) + 0.3 sin x,
// u = x - 101315.
const std::string farFromZero = PairsText(
    Integers(101300, 101330),
    {-35.5315106, -32.045871,  -28.6707555, -25.2145175, -21.7343033, -18.4700319, -15.6116922, -13.1137363,
     -10.7270718, -8.21911766, -5.57949796, -3.02216963, -0.781947133, 1.10757042, 2.85055774,  4.70644878,
     6.75619905,  8.83226322,  10.6767028,  12.1820929,  13.4937673,  14.8794253,   16.4860044, 18.2073699,
     19.7844859,  21.0459862,  22.0679807,  23.1061856,  24.3627875,  25.8023978,   27.1863164});

// Readings of 1E+06 and a few units more, on (2 + 3x) / (1 + 0.5x): far from 0 in Y with a small spread.
const std::string offsetInY = PairsText(Integers(0, 11), {1000002, 1000003.3125, 1000004, 1000004.375, 1000004.6875,
                                                          1000004.875, 1000005, 1000005.125, 1000005.1875,
                                                          1000005.25, 1000005.3125, 1000005.375});

// The equation, R2 and SSE fields as texts, compared as a whole.
struct Shown {
  std::string equation, r2, sse;
  bool operator==(const Shown&) const = default;
};

// Lets gtest print a Shown value in its failure messages.
void PrintTo(const Shown& s, std::ostream* os) { *os << '{' << s.equation << " | " << s.r2 << " | " << s.sse << '}'; }

class FunctionPlotFit : public FunctionPlotDialog {
 protected:
  // The fit of model `code` (1: best fit) over `data`, as the three result fields show it.
  Shown FitShown(const std::string& data, int code) {
    ChooseModel(code);
    Put(kData, data);
    Click(kCalculate);
    // Kept so that callers can check whether a failed fit raised a box.
    box_ = TakeMessageBox();
    return {Text(kEquation), Text(kR2), Text(kSse)};
  }
  std::optional<std::string> box_;  // why the last fit gave none
};

TEST_F(FunctionPlotFit, ShowsTheLeastSquaresFitOfEveryLinearModel) {
  OpenPlot();
  struct Case {
    const char* set;
    const std::string& data;
    int code;
    Shown shown;
  };
  // The equations show the codes: 4 a line, 7 logarithmic, 8 reciprocal, 9 rational, 10 quadratic
  // and 11 cubic. Best fit (1) picks the cubic for both Longley and the yearly series.
  const Case cases[] = {
      {"Norris", norris, 4, {"-0.262323 + 1.00212 * X", "0.999994", "26.6174"}},
      {"Norris", norris, 7, {"-33.4814 + 97.7356*ln(X)", "0.631336", "1.56903E+06"}},
      {"Norris", norris, 8, {"-148.723/X + 494.919", "0.265527", "3.1259E+06"}},
      {"Norris", norris, 9, {"(-0.444071+1.00396*X)/(1+2.00735E-06*X)", "0.999994", "25.2924"}},
      {"Norris", norris, 10, {"-0.448885+1.00401*X-2.06343E-06*X^2", "0.999994", "25.2912"}},
      {"Norris", norris, 11, {"-0.410898+1.00288*X+1.17035E-06*X^2-2.23931E-09*X^3", "0.999994", "25.1911"}},
      {"Pontius", pontius, 4, {"0.00614968 + 7.22103E-07 * X", "0.999989", "0.000179148"}},
      {"Pontius", pontius, 7, {"-9.17488 + 0.735178*ln(X)", "0.869372", "2.03833"}},
      {"Pontius", pontius, 8, {"-305109/X + 1.50936", "0.503243", "7.75142"}},
      {"Pontius", pontius, 9, {"(0.000648982+7.32146E-07*X)/(1+4.40731E-09*X)", "1", "1.53989E-06"}},
      {"Pontius", pontius, 10, {"0.000673566+7.32059E-07*X-3.16082E-15*X^2", "1", "1.55762E-06"}},
      {"Pontius", pontius, 11, {"0.00054725+7.32489E-07*X-3.49367E-15*X^2+7.04442E-23*X^3", "1", "1.50773E-06"}},
      {"Kelvin", kelvin, 4, {"-260.98 + 0.891467 * X", "0.798263", "2209.23"}},
      {"Kelvin", kelvin, 7, {"-1589.21 + 279.962*ln(X)", "0.764067", "2583.72"}},
      {"Kelvin", kelvin, 8, {"-87070.4/X + 299.165", "0.72835", "2974.86"}},
      {"Kelvin", kelvin, 9, {"(-15.3871+0.0551654*X)/(1-0.00255574*X)", "0.982079", "196.252"}},
      {"Kelvin", kelvin, 10, {"1336.86-9.09333*X+0.0154492*X^2", "0.985263", "161.386"}},
      {"Kelvin", kelvin, 11, {"-3959.94+40.6486*X-0.139359*X^2+0.000159686*X^3", "0.999648", "3.85881"}},
      {"Longley", longley, 4, {"-1.33511E+06 + 716.512 * X", "0.943481", "1.04565E+07"}},
      {"Longley", longley, 7, {"-1.05473E+07 + 1.40047E+06*ln(X)", "0.943552", "1.04434E+07"}},
      {"Longley", longley, 8, {"-2.73729E+09/X + 1.46583E+06", "0.94362", "1.04308E+07"}},
      {"Longley", longley, 9, {"", "", ""}},  // R2 below 0
      {"Longley", longley, 10, {"-2.56144E+07+25561.1*X-6.35574*X^2", "0.944728", "1.02258E+07"}},
      {"Longley", longley, 11, {"1.93202E+10-2.9669E+07*X+15186.6*X^2-2.59111*X^3", "0.948019", "9.61686E+06"}},
      {"Longley", longley, 1, {"1.93202E+10-2.9669E+07*X+15186.6*X^2-2.59111*X^3", "0.948019", "9.61686E+06"}},
      {"1990-2020", co2, 4, {"-3658.34 + 2.01465 * X", "0.993386", "67.015"}},
      {"1990-2020", co2, 7, {"-30326.6 + 4038.68*ln(X)", "0.993074", "70.1766"}},
      {"1990-2020", co2, 8, {"-8.09601E+06/X + 4419.02", "0.992754", "73.4179"}},
      {"1990-2020", co2, 9, {"(203.095-0.0929084*X)/(1-0.000476645*X)", "0.999254", "7.55931"}},
      {"1990-2020", co2, 10, {"75272.3-76.7207*X+0.0196348*X^2", "0.999406", "6.01587"}},
      {"1990-2020", co2, 11, {"777759-1127.85*X+0.543894*X^2-8.71586E-05*X^3", "0.999414", "5.94231"}},
      {"1990-2020", co2, 1, {"777759-1127.85*X+0.543894*X^2-8.71586E-05*X^3", "0.999414", "5.94231"}},
      {"101300-101330", farFromZero, 4, {"-204468 + 2.01816 * X", "0.973028", "280"}},
      {"101300-101330", farFromZero, 8, {"-2.07162E+10/X + 204475", "0.973053", "279.739"}},
      {"101300-101330", farFromZero, 9, {"(99.5775-0.000982874*X)/(1-9.87506E-06*X)", "0.999867", "1.3802"}},
      {"1E+06 in Y", offsetInY, 9, {"(1E+06+519459*X)/(1+0.519456*X)", "0.99966", "0.00381099"}},
      {"101300-101330", farFromZero, 10, {"-4.25216E+08+8391.92*X-0.041405*X^2", "0.999158", "8.74443"}},
      {"101300-101330", farFromZero, 11,
       {"-9.03488E+11+2.67487E+07*X-263.973*X^2+0.000868354*X^3", "0.999861", "1.44284"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.set) + " code " + std::to_string(c.code));
    EXPECT_EQ(FitShown(c.data, c.code), c.shown);
    // A box appears exactly when no equation is shown.
    EXPECT_EQ(box_.has_value(), c.shown.equation.empty());
  }
}

// Tenths after 1E+06, 2460000 (dates) and 1E+09: a float holds none of them apart. Expected: least squares in exact
// arithmetic over the readings as doubles; a line through its readings shows the rounding of the readings as its SSE.
TEST_F(FunctionPlotFit, ReadingsFarFromZeroKeepTheirDigits) {
  OpenPlot();
  // Builds "whole.k y[k]" lines, so x steps by tenths from whole.0 upwards.
  const auto tenths = [](const std::string& whole, const std::vector<std::string>& y) {
    std::string text;
    for (std::size_t k = 0; k < y.size(); ++k) text += whole + "." + std::to_string(k) + " " + y[k] + "\r\n";
    return text;
  };
  // y = x - 1000000, so the line is -1E+06 + 1*X.
  const std::string million = tenths("1000000", {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"});
  // y = 3 + 2(x - 2460000), whose intercept -4919997 shows at six digits as -4.92E+06.
  const std::string dates = tenths("2460000", {"3", "3.2", "3.4", "3.6", "3.8", "4", "4.2", "4.4", "4.6", "4.8"});
  const std::vector<std::string> curved = {"2.31", "2.95", "3.42", "4.18", "4.69",
                                           "5.05", "5.71", "6.02", "6.55", "6.83"};
  // The same curved readings placed at 1E+06 and at 1E+09.
  const std::string curvedMillion = tenths("1000000", curved), billion = tenths("1000000000", curved);
  const std::string nearZero = "1 2.5\r\n2 3.1\r\n4 7.9";
  struct Case {
    const char* set;
    const std::string& data;
    int code;
    Shown shown;  // an SSE of "~0" is the readings' rounding: below 1E-12
  };
  const Case cases[] = {
      {"1E+06", million, 4, {"-1E+06 + 1 * X", "1", "~0"}},
      {"dates", dates, 4, {"-4.92E+06 + 2 * X", "1", "~0"}},
      {"dates", dates, 1, {"-4.92E+06 + 2 * X", "1", "~0"}},
      {"1E+06", curvedMillion, 9, {"(16.4861-1.64861E-05*X)/(1-1E-06*X)", "0.996579", "0.0734718"}},
      {"near 0", nearZero, 4, {"0.1 + 1.88571 * X", "0.947162", "0.925714"}},
      {"1E+09", billion, 4, {"-5.08061E+09 + 5.08061 * X", "0.99152", "0.18213"}},
      {"1E+09", billion, 7, {"-1.05287E+11 + 5.08061E+09*ln(X)", "0.99152", "0.18213"}},
      {"1E+09", billion, 8, {"-5.08061E+18/X + 5.08061E+09", "0.99152", "0.18213"}},
      {"1E+09", billion, 10, {"-1.60227E+18+3.20455E+09*X-1.60227*X^2", "0.997831", "0.0465776"}},
      {"1E+09", billion, 11, {"6.42966E+26-1.9289E+18*X+1.9289E+09*X^2-0.642966*X^3", "0.997891", "0.0453006"}},
      {"1E+09", billion, 1, {"6.42966E+26-1.9289E+18*X+1.9289E+09*X^2-0.642966*X^3", "0.997891", "0.0453006"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.set) + " code " + std::to_string(c.code));
    Shown shown = FitShown(c.data, c.code);
    // An SSE below 1E-12 is taken as "~0", the readings' own rounding.
    if (c.shown.sse == "~0" && !shown.sse.empty() && std::stod(shown.sse) < 1e-12) shown.sse = "~0";
    EXPECT_EQ(shown, c.shown);
  }
}

// Y' of (u - 2460000)^2 at tenths typed out of order: the readings are sorted and differenced in double, so the
// quotients lie on 2 (x - 2460000).
TEST_F(FunctionPlotFit, SlopesOfReadingsFarFromZeroAreTheirDifferenceQuotients) {
  OpenPlot();
  // Seven points on (x - 2460000)^2, typed out of order.
  FitShown("2460000.3 0.09\r\n2460000.1 0.01\r\n2460000.4 0.16\r\n2460000.0 0\r\n2460000.2 0.04\r\n"
           "2460000.6 0.36\r\n2460000.5 0.25",
           4);
  // Y' turns the fit into the line of the sorted difference quotients, 2(x - 2460000), shown as
  // -4.92E+06 + 2*X.
  Click(kFirstDerivative);
  EXPECT_EQ(Text(kEquation), "-4.92E+06 + 2 * X");
  EXPECT_EQ(Text(kR2), "1");
}

// Numbers as the plot shows them ("1E+30") are read whole; a "+" elsewhere still parts two numbers.
TEST_F(FunctionPlotFit, ExponentsWithTheirSignAreRead) {
  OpenPlot();
  const struct {
    const char* data;
    Shown shown;
  } cases[] = {
      {"1E+30 4.634E+30\r\n2E+30 9.268E+30\r\n3E+30 1.5E+31", {"-7.32E+29 + 5.183 * X", "0.996274", "2.00934E+59"}},
      {"1e30 4.634e30\r\n2e30 9.268e30\r\n3e30 1.5e31", {"-7.32E+29 + 5.183 * X", "0.996274", "2.00934E+59"}},
      {"1.E+2 3\r\n2E+2 5\r\n3E+2 6", {"1.66667 + 0.015 * X", "0.964286", "0.166667"}},
      {"1+2 3+4 5+7", {"0.583333 + 1.25 * X", "0.986842", "0.166667"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(FitShown(c.data, 4), c.shown);
  }
}

TEST_F(FunctionPlotFit, ExponentialAndPowerOverYearsImproveOnTheirLinearisedStart) {
  OpenPlot();
  struct Case {
    int code;
    double linearisedSse;  // the SSE of the linearised fit
  };
  // Code 5 is the exponential model named in the dialog test's box.
  const Case cases[] = {{5, 10840961.32}, {6, 10818648.15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const Shown shown = FitShown(longley, c.code);
    // The leading coefficient is not shown as a bare 0.
    EXPECT_NE(shown.equation.substr(0, 2), "0 ");
    EXPECT_NE(shown.r2, "");
    const double sse = std::stod(shown.sse);
    EXPECT_LE(sse, c.linearisedSse * (1 + 1e-6));
    // The cubic's SSE for Longley, 9.61686E+06, is the floor.
    EXPECT_GE(sse, 9.61686e6);  // no two-parameter curve beats the cubic
  }
}

// A yearly count decaying by a fifth a year: its exponential over calendar years has A = e^456.
const std::string decay = PairsText(Integers(2000, 2015), {5250, 4108, 3133, 2433, 1981, 1662, 1374, 1088, 832.8,
                                                           640.5, 514.3, 429.6, 358.1, 287.3, 221.4, 169.2});

// A = e^456 is beyond the float maximum of 3.40282E+38.
TEST_F(FunctionPlotFit, ExponentialDecayOverYearsIsFittedThoughItsAIsBeyondFloatRange) {
  OpenPlot();
  const Shown shown = FitShown(decay, 5);
  ASSERT_NE(shown.equation, "");
  // Between the least-squares optimum and the linearised fit (A 1.08633E+198, B -0.223736, SSE 94433.3).
  const double a = std::stod(shown.equation), b = std::stod(shown.equation.substr(shown.equation.find('(') + 1));
  EXPECT_GT(a, 1e197);
  EXPECT_LT(a, 1e206);
  EXPECT_NEAR(b, -0.2237, 0.01);
  const double sse = std::stod(shown.sse);
  EXPECT_LE(sse, 94433.3 * (1 + 1e-6));
  EXPECT_GE(sse, 63878.7);
  EXPECT_NE(shown.r2, "");
  // The last column index of the fitted curve exceeds 300, so it is drawn across the frame.
  EXPECT_GT(Drawing().pipeline.dataCurve.x[1], 300);  // its curve is drawn across the frame
}

TEST_F(FunctionPlotFit, TheCubicCurveOverYearsIsDrawnWhereTheFitLies) {
  OpenPlot();
  FitShown(longley, 11);
  const std::array<std::string, 4> range = Ranges();
  const double xMin = std::stod(range[0]), dx = std::stod(range[1]) - xMin;
  const double yMin = std::stod(range[2]), dy = std::stod(range[3]) - yMin;
  // The cubic's coefficients in double, constant term first, matching the equation shown for code
  // 11.
  const double coefficients[] = {19320241023.683052, -29668965.12457142, 15186.596329624967, -2.5911063480722922};
  const PlotCurve curve = Drawing().pipeline.dataCurve;
  const int last = static_cast<int>(curve.x[1]);
  ASSERT_GT(last, 300);
  int inside = 0;
  for (int k = 0; k <= last; ++k) {
    const float px = curve.x[2 + k], py = curve.y[2 + k];
    // Hidden columns and points on the frame edges are skipped.
    if (px == kPlotHiddenCoordinate || py <= 180 || py >= 380) continue;
    // Pixel column px maps to x = xMin + (px - 80 + 1) * dx / 340.
    const double x = xMin + (px - 80 + 1) * dx / 340;
    double y = 0;
    // Horner's rule, from the cubic term down.
    for (int p = 3; p >= 0; --p) y = y * x + coefficients[p];
    EXPECT_NEAR(py, 380 - (y - yMin) * 200 / dy, 1.0) << "column " << px;
    ++inside;
  }
  // More than 300 columns lie inside the frame, so nearly the whole width is checked.
  EXPECT_GT(inside, 300);
}

}  // namespace
