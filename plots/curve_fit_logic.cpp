#include "plots/curve_fit_logic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "plots/curve_fit_householder_logic.h"
#include "plots/double_double.h"

namespace {

constexpr double kInvalid = -1.0;
// A residual at or above this cannot be squared and summed safely.
constexpr double kResidualLimit = 1e153;

bool FiniteCoefficients(const FitCoefficients& c) {
  return std::isfinite(c.a) && std::isfinite(c.b) && std::isfinite(c.c) && std::isfinite(c.d);
}

int CountDistinct(std::span<const double> x, int n) {
  std::array<double, kFitMaxPoints> sorted{};
  std::copy_n(x.begin(), n, sorted.begin());
  std::sort(sorted.begin(), sorted.begin() + n);
  return static_cast<int>(std::unique(sorted.begin(), sorted.begin() + n) - sorted.begin());
}

bool AllEqual(std::span<const double> values, int n) {
  return std::all_of(values.begin(), values.begin() + n, [&](double v) { return v == values[0]; });
}

// The model's value at x; false when x is outside its domain.
bool ModelValue(int code, double x, const FitCoefficients& c, double& value) {
  const double a = c.a, b = c.b;
  switch (code) {
    case kFitLine:
      value = a + b * ShiftedVariable(code, x, c.origin);
      return true;
    case kFitExponential:
      if (std::abs(b * x) >= 705) return false;
      value = a * std::exp(b * x);
      return true;
    case kFitPower: {
      const double t = std::abs(x) <= 1 ? x : 1 / x;
      if (std::pow(t, std::abs(b)) == 0) return false;
      value = a * std::pow(x, b);
      return true;
    }
    case kFitLogarithm:
    case kFitReciprocal:
      if (x == 0) return false;
      value = a + b * ShiftedVariable(code, x, c.origin);
      return true;
    case kFitRational: {
      const double denominator = 1 + c.c * x;
      if (denominator == 0) return false;
      value = (a + b * x) / denominator;
      return true;
    }
    case kFitQuadratic:
    case kFitCubic:
      value = PolynomialValue(x, c);
      return true;
    default:
      return false;
  }
}

// v and the reference within a factor of 2 of each other.
bool Near(double v, double reference) { return v / reference >= 0.5 && v / reference <= 2; }

// Below this fraction of the terms it sums (of the readings' spread for a coefficient of the centred fit), a
// coefficient computed in double-double cannot be told from 0.
constexpr double kZeroFraction = 0x1p-70;

DoubleDouble ZeroWhenNegligible(DoubleDouble value, double scale) {
  return Magnitude(value) <= kZeroFraction * scale ? DoubleDouble{} : value;
}

// a + b (x - origin) + c (x - origin)^2 + d (x - origin)^3 in powers of x, each power expanded by the binomial
// theorem in double-double.
FitCoefficients PolynomialInX(const FitCoefficients& c) {
  const std::array<DoubleDouble, 4> k{DoubleDouble{c.a, c.low[0]}, DoubleDouble{c.b, c.low[1]},
                                      DoubleDouble{c.c, c.low[2]}, DoubleDouble{c.d, c.low[3]}};
  const DoubleDouble s = -c.origin, s2 = s * s, s3 = s2 * s;
  const std::array<std::array<DoubleDouble, 4>, 4> terms{{
      {k[0], k[1] * s, k[2] * s2, k[3] * s3},
      {k[1], k[2] * s * 2.0, k[3] * s2 * 3.0, {}},
      {k[2], k[3] * s * 3.0, {}, {}},
      {k[3], {}, {}, {}},
  }};
  std::array<double, 4> inX{};
  for (int power = 0; power < 4; ++power) {
    DoubleDouble sum;
    double size = 0;
    for (const DoubleDouble& term : terms[power]) {
      sum += term;
      size += Magnitude(term);
    }
    inX[power] = ToDouble(ZeroWhenNegligible(sum, size));
  }
  return {inX[0], inX[1], inX[2], inX[3], 0};
}

}  // namespace

double PolynomialValue(double x, const FitCoefficients& c) {
  const double u = x - c.origin;
  return c.a + u * (c.b + u * (c.c + u * c.d));
}

double ShiftedVariable(int code, double x, double origin) {
  switch (code) {
    case kFitLogarithm:
      if (origin == 0) return std::log(x);
      return Near(x, origin) ? std::log1p((x - origin) / origin) : std::log(x) - std::log(origin);
    case kFitReciprocal:
      if (origin == 0) return 1 / x;
      return Near(x, origin) ? (origin - x) / x / origin : 1 / x - 1 / origin;
    default:
      return x - origin;
  }
}

FitCoefficients CoefficientsInX(int code, const FitCoefficients& c) {
  if (c.origin == 0) return c;
  switch (code) {
    case kFitLine:
    case kFitLogarithm:
    case kFitReciprocal:
      // A + B (t(x) - t(origin)) with t of origin 0.
      return {c.a - c.b * ShiftedVariable(code, c.origin, 0), c.b, 0, 0, 0};
    case kFitQuadratic:
    case kFitCubic:
      return PolynomialInX(c);
    default:
      return c;
  }
}

bool DeterminationOf(double sse, int n, std::span<const double> y, double& r2) {
  double mean = 0;
  for (int i = 0; i < n; ++i) mean += y[i];
  mean /= n;
  double spread = 0;  // sum (y - mean)^2, which is (n sum y^2 - (sum y)^2) / n without the cancellation
  for (int i = 0; i < n; ++i) spread += (y[i] - mean) * (y[i] - mean);
  if (sse == 0) {
    r2 = 1;
    return true;
  }
  if (spread == 0) return false;
  r2 = 1 - sse / spread;
  return true;
}

namespace {

bool AllPositive(std::span<const double> values, int n) {
  return std::all_of(values.begin(), values.begin() + n, [](double v) { return v > 0; });
}

// Why the first n points lie outside the domain of model `code` (4..8); None when they lie in it.
FitFailure StraightLineDomainFailure(std::span<const double> x, std::span<const double> y, int n, int code) {
  switch (code) {
    case kFitExponential:
      return AllPositive(y, n) ? FitFailure::None : FitFailure::YNotPositive;
    case kFitPower:
      if (!AllPositive(x, n)) return FitFailure::XNotPositive;
      return AllPositive(y, n) ? FitFailure::None : FitFailure::YNotPositive;
    case kFitLogarithm:
      return AllPositive(x, n) ? FitFailure::None : FitFailure::XNotPositive;
    case kFitReciprocal:
      return std::any_of(x.begin(), x.begin() + n, [](double v) { return v == 0; }) ? FitFailure::XZero
                                                                                     : FitFailure::None;
    default:
      return FitFailure::None;
  }
}

// The first n values of `form` (kFitLine, kFitLogarithm or kFitReciprocal) about the first, and their mean.
double ShiftedValues(int form, std::span<const double> values, int n, std::array<double, kFitMaxPoints>& shifted) {
  const double origin = values[0];
  double sum = 0;
  if (form == kFitLine) {
    for (int i = 0; i < n; ++i) sum += shifted[i] = values[i] - origin;
  } else {
    for (int i = 0; i < n; ++i) sum += shifted[i] = ShiftedVariable(form, values[i], origin);
  }
  return sum / n;
}

// Sum over the points of ((ty - meanY) - slope (tx - meanX))^2, or -1 when a residual cannot be squared safely.
double CentredSse(const std::array<double, kFitMaxPoints>& tx, const std::array<double, kFitMaxPoints>& ty,
                  double meanX, double meanY, double slope, int n) {
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double residual = (ty[i] - meanY) - slope * (tx[i] - meanX);
    if (!std::isfinite(residual) || std::abs(residual) >= kResidualLimit) return kInvalid;
    sum += residual * residual;
  }
  return std::isfinite(sum) ? sum : kInvalid;
}

// The straight line through the transformed points (X', Y'). Each transformed value is taken as its difference
// from the first point's, and the sums run about the means, so that readings close together far from 0 keep
// their digits.
FitFailure FitStraightLine(std::span<const double> x, std::span<const double> y, FitStatistics& statistics,
                           FitCoefficients& coefficients, int n, int code) {
  if (const FitFailure outside = StraightLineDomainFailure(x, y, n, code); outside != FitFailure::None) return outside;
  const bool exponential = code == kFitExponential || code == kFitPower;
  const int xForm = code == kFitPower ? kFitLogarithm : code == kFitExponential ? kFitLine : code;
  const int yForm = exponential ? kFitLogarithm : kFitLine;
  std::array<double, kFitMaxPoints> tx, ty;
  const double meanX = ShiftedValues(xForm, x, n, tx);
  const double meanY = ShiftedValues(yForm, y, n, ty);
  double varianceX = 0, varianceY = 0, covariance = 0;
  for (int i = 0; i < n; ++i) {
    varianceX += (tx[i] - meanX) * (tx[i] - meanX);
    varianceY += (ty[i] - meanY) * (ty[i] - meanY);
    covariance += (tx[i] - meanX) * (ty[i] - meanY);
  }
  const double slope = varianceX != 0 ? covariance / varianceX : 0;
  if (varianceY == 0) return FitFailure::EqualY;
  const double r2 = slope * covariance / varianceY;
  if (exponential) {
    // A = e^intercept in double: the decay of a yearly series has A near e^456. An A beyond double range, above
    // or below, fails the fit.
    const double intercept = ShiftedVariable(yForm, y[0], 0) + meanY -
                             slope * (ShiftedVariable(xForm, x[0], 0) + meanX);
    coefficients = {std::exp(intercept), slope, 0, 0, 0};
    if (!std::isnormal(coefficients.a)) return FitFailure::NotComputable;
  } else {
    coefficients = {y[0] + meanY - slope * meanX, slope, 0, 0, x[0]};
  }
  if (!FiniteCoefficients(coefficients)) return FitFailure::NotComputable;
  // The linear models' residuals from the centred values: y far from 0 beside their spread keep their digits.
  const double sse = exponential ? ComputeSse(code, n, x, y, coefficients)
                                 : CentredSse(tx, ty, meanX, meanY, slope, n);
  if (sse < 0) return FitFailure::NotComputable;
  statistics = {sse, r2};
  if (exponential) RefineFit(n, code, statistics, x, y, coefficients);
  return FitFailure::None;
}

// Solves m x = r in place (r becomes the solution) by Gauss-Jordan elimination with full pivoting. False when
// a pivot is exactly 0.
template <typename Number, std::size_t N>
bool SolveGaussJordan(std::array<std::array<Number, N>, N>& m, std::array<Number, N>& r, int size) {
  std::array<int, N> used{};
  std::array<int, N> pivotRow{}, pivotColumn{};
  for (int step = 0; step < size; ++step) {
    double largest = 0;
    int row = -1, column = -1;
    for (int i = 0; i < size; ++i) {
      if (used[i]) continue;
      for (int j = 0; j < size; ++j) {
        if (used[j]) continue;
        if (Magnitude(m[i][j]) >= largest) {
          largest = Magnitude(m[i][j]);
          row = i;
          column = j;
        }
      }
    }
    if (row < 0 || largest == 0) return false;
    used[column] = 1;
    if (row != column) {
      std::swap(m[row], m[column]);
      std::swap(r[row], r[column]);
    }
    pivotRow[step] = row;
    pivotColumn[step] = column;
    const Number inverse = Number{1.0} / m[column][column];
    m[column][column] = 1;
    for (int j = 0; j < size; ++j) m[column][j] = m[column][j] * inverse;
    r[column] = r[column] * inverse;
    for (int i = 0; i < size; ++i) {
      if (i == column) continue;
      const Number factor = m[i][column];
      m[i][column] = 0;
      for (int j = 0; j < size; ++j) m[i][j] = m[i][j] - m[column][j] * factor;
      r[i] = r[i] - r[column] * factor;
    }
  }
  // The interchanges only permute the inverse's columns; the solution in r is already in variable order.
  return true;
}

}  // namespace

double ComputeSse(int code, int n, std::span<const double> x, std::span<const double> y,
                  const FitCoefficients& coefficients) {
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    double value = 0;
    if (!ModelValue(code, x[i], coefficients, value)) return kInvalid;
    const double residual = y[i] - value;
    if (!std::isfinite(residual) || std::abs(residual) >= kResidualLimit) return kInvalid;
    sum += residual * residual;
  }
  if (!std::isfinite(sum) || sum < 0) return kInvalid;
  return sum;
}

FitFailure FitRational(int n, FitStatistics& statistics, std::span<const double> x, std::span<const double> y,
                       FitCoefficients& coefficients) {
  if (n < 3 || CountDistinct(x, n) < 3) return FitFailure::TooFewPoints;
  // Least squares of y - y0 on 1, u = (x - x0) / sx and w = x (y - y0) / (sy xMax), each within -1..1, so that x
  // or y far from 0 compared with their spread keep their digits; these span the same fits as 1, x and x y.
  const auto [xLow, xHigh] = std::minmax_element(x.begin(), x.begin() + n);
  const auto [yLow, yHigh] = std::minmax_element(y.begin(), y.begin() + n);
  const double x0 = (*xLow + *xHigh) / 2, sx = (*xHigh - *xLow) / 2;
  const double y0 = (*yLow + *yHigh) / 2;
  const double sy = *yHigh > *yLow ? (*yHigh - *yLow) / 2 : 1.0;
  const double xMax = std::max(std::abs(*xLow), std::abs(*xHigh));
  std::array<std::array<double, 3>, 3> m{};
  std::array<double, 3> r{};
  for (int k = 0; k < n; ++k) {
    const double dy = y[k] - y0;
    const std::array<double, 3> column{1, (x[k] - x0) / sx, x[k] / xMax * (dy / sy)};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) m[i][j] += column[i] * column[j];
      r[i] += column[i] * dy;
    }
  }
  if (!SolveGaussJordan(m, r, 3)) return FitFailure::NotComputable;
  // y = y0 + r0 + r1 u + r2 w, as A + B x - C x y.
  const double c = -r[2] / (sy * xMax);
  const double b = r[1] / sx + c * y0;
  const double a = y0 + r[0] - r[1] * x0 / sx;
  coefficients = {a, b, c, 0};
  if (!FiniteCoefficients(coefficients)) return FitFailure::NotComputable;
  const double sse = ComputeSse(kFitRational, n, x, y, coefficients);
  if (sse < 0) return FitFailure::NotComputable;
  double r2 = 0;
  if (!DeterminationOf(sse, n, y, r2)) return FitFailure::NotComputable;
  if (r2 < 0) return FitFailure::NegativeR2;
  statistics = {sse, r2};
  return FitFailure::None;
}

FitFailure FitPolynomial(int degree, int n, FitStatistics& statistics, std::span<const double> x,
                         std::span<const double> y, FitCoefficients& coefficients) {
  if (degree < 2 || degree > 3) return FitFailure::NotComputable;
  if (n < degree + 1 || CountDistinct(x, n) < degree + 1) return FitFailure::TooFewPoints;
  using double_double::TwoSum;
  const int size = degree + 1;
  const auto [xLow, xHigh] = std::minmax_element(x.begin(), x.begin() + n);
  const auto [yLow, yHigh] = std::minmax_element(y.begin(), y.begin() + n);
  const double centre = *xLow + (*xHigh - *xLow) / 2;
  const double y0 = *yLow + (*yHigh - *yLow) / 2;
  // u = (x - centre) / scale and v = y - y0 are exact in double-double: the scale is a power of 2.
  const double scale = std::ldexp(1.0, std::ilogb((*xHigh - *xLow) / 2));
  const double inverseScale = 1 / scale;
  LeastSquaresColumns powers{};
  LeastSquaresColumn u{}, v{};
  double spread = 0;  // the largest |v|
  for (int k = 0; k < n; ++k) {
    const DoubleDouble offset = TwoSum(x[k], -centre);
    u[k] = {offset.hi * inverseScale, offset.lo * inverseScale};
    v[k] = TwoSum(y[k], -y0);
    spread = std::max(spread, Magnitude(v[k]));
    powers[0][k] = 1.0;
    for (int p = 1; p < size; ++p) powers[p][k] = powers[p - 1][k] * u[k];
  }
  LeastSquaresColumn right = v;
  std::array<DoubleDouble, kLeastSquaresMaxColumns> r{};
  if (!SolveLeastSquares(powers, right, n, size, r)) return FitFailure::NotComputable;
  for (int p = 0; p < size; ++p) r[p] = ZeroWhenNegligible(r[p], spread);

  FitStatistics fit;
  for (int k = 0; k < n; ++k) {
    DoubleDouble value = r[degree];
    for (int p = degree - 1; p >= 0; --p) value = value * u[k] + r[p];
    // What the solve leaves over on readings that lie on the curve is rounding, not a residual.
    const double residual = ToDouble(ZeroWhenNegligible(v[k] - value, spread));
    if (!std::isfinite(residual) || std::abs(residual) >= kResidualLimit) return FitFailure::NotComputable;
    fit.sse += residual * residual;
  }
  if (!std::isfinite(fit.sse)) return FitFailure::NotComputable;

  // In powers of x - centre: r_p / scale^p, with y0 in the constant.
  std::array<DoubleDouble, 4> k{ZeroWhenNegligible(r[0] + y0, Magnitude(r[0]) + std::abs(y0))};
  double power = 1;
  for (int p = 1; p < size; ++p) {
    power *= inverseScale;
    k[p] = {r[p].hi * power, r[p].lo * power};
  }
  coefficients = {k[0].hi, k[1].hi, k[2].hi, k[3].hi, centre, {k[0].lo, k[1].lo, k[2].lo, k[3].lo}};
  if (!FiniteCoefficients(coefficients) || !DeterminationOf(fit.sse, n, y, fit.r2)) return FitFailure::NotComputable;
  statistics = fit;
  return FitFailure::None;
}

int FitPointsNeeded(int code) {
  switch (code) {
    case kFitRational:
    case kFitQuadratic:
      return 3;
    case kFitCubic:
      return 4;
    default:
      return 2;
  }
}

FitFailure TryFitModel(std::span<const double> x, std::span<const double> y, FitStatistics& statistics,
                       FitCoefficients& coefficients, int n, int code) {
  if (code < kFitLine || code > kFitCubic) return FitFailure::NotComputable;
  n = std::min({n, kFitMaxPoints, static_cast<int>(x.size()), static_cast<int>(y.size())});
  if (n < 2 || AllEqual(x, n)) return FitFailure::TooFewPoints;
  if (AllEqual(y, n)) return FitFailure::EqualY;
  FitFailure failure = FitFailure::NotComputable;
  switch (code) {
    case kFitRational:
      failure = FitRational(n, statistics, x, y, coefficients);
      break;
    case kFitQuadratic:
    case kFitCubic:
      failure = FitPolynomial(code == kFitQuadratic ? 2 : 3, n, statistics, x, y, coefficients);
      break;
    default:
      failure = FitStraightLine(x, y, statistics, coefficients, n, code);
      break;
  }
  if (failure == FitFailure::None && (!FiniteCoefficients(coefficients) || !std::isfinite(statistics.sse)))
    return FitFailure::NotComputable;
  return failure;
}

int FitModel(std::span<const double> x, std::span<const double> y, FitStatistics& statistics,
             FitCoefficients& coefficients, int n, int code) {
  return TryFitModel(x, y, statistics, coefficients, n, code) == FitFailure::None ? 0 : 1;
}
