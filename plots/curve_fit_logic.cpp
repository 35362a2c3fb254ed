#include "plots/curve_fit_logic.h"

#include <algorithm>
#include <array>
#include <cmath>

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
    case kFitCubic: {
      // Each power of (x - origin) expanded by the binomial theorem.
      const double shift = -c.origin;
      return {c.a + shift * (c.b + shift * (c.c + shift * c.d)), c.b + shift * (2 * c.c + 3 * shift * c.d),
              c.c + 3 * shift * c.d, c.d, 0};
    }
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

// Whether the first n points lie in the domain of model `code` (4..8).
bool InStraightLineDomain(std::span<const double> x, std::span<const double> y, int n, int code) {
  for (int i = 0; i < n; ++i) {
    const bool xPositive = x[i] > 0, yPositive = y[i] > 0;
    switch (code) {
      case kFitExponential:
        if (!yPositive) return false;
        break;
      case kFitPower:
        if (!xPositive || !yPositive) return false;
        break;
      case kFitLogarithm:
        if (!xPositive) return false;
        break;
      case kFitReciprocal:
        if (x[i] == 0) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

// The straight line through the transformed points (X', Y'). Each transformed value is taken as its difference
// from the first point's, and the sums run about the means, so that readings close together far from 0 keep
// their digits.
int FitStraightLine(std::span<const double> x, std::span<const double> y, FitStatistics& statistics,
                    FitCoefficients& coefficients, int n, int code) {
  if (!InStraightLineDomain(x, y, n, code)) return 1;
  const bool exponential = code == kFitExponential || code == kFitPower;
  const int xForm = code == kFitPower ? kFitLogarithm : code == kFitExponential ? kFitLine : code;
  const int yForm = exponential ? kFitLogarithm : kFitLine;
  std::array<double, kFitMaxPoints> tx{}, ty{};
  double meanX = 0, meanY = 0;
  for (int i = 0; i < n; ++i) {
    tx[i] = ShiftedVariable(xForm, x[i], x[0]);
    ty[i] = ShiftedVariable(yForm, y[i], y[0]);
    meanX += tx[i];
    meanY += ty[i];
  }
  meanX /= n;
  meanY /= n;
  double varianceX = 0, varianceY = 0, covariance = 0;
  for (int i = 0; i < n; ++i) {
    varianceX += (tx[i] - meanX) * (tx[i] - meanX);
    varianceY += (ty[i] - meanY) * (ty[i] - meanY);
    covariance += (tx[i] - meanX) * (ty[i] - meanY);
  }
  const double slope = varianceX != 0 ? covariance / varianceX : 0;
  if (varianceY == 0) return 1;
  const double r2 = slope * covariance / varianceY;
  if (exponential) {
    // A = e^intercept in double: the decay of a yearly series has A near e^456. An A beyond double range, above
    // or below, fails the fit.
    const double intercept = ShiftedVariable(yForm, y[0], 0) + meanY -
                             slope * (ShiftedVariable(xForm, x[0], 0) + meanX);
    coefficients = {std::exp(intercept), slope, 0, 0, 0};
    if (!std::isnormal(coefficients.a)) return 1;
  } else {
    coefficients = {y[0] + meanY - slope * meanX, slope, 0, 0, x[0]};
  }
  if (!FiniteCoefficients(coefficients)) return 1;
  const double sse = ComputeSse(code, n, x, y, coefficients);
  if (sse < 0) return 1;
  statistics = {sse, r2};
  if (exponential) RefineFit(n, code, statistics, x, y, coefficients);
  return 0;
}

// Solves m x = r in place (r becomes the solution) by Gauss-Jordan elimination with full pivoting. False when
// a pivot is exactly 0.
template <std::size_t N>
bool SolveGaussJordan(std::array<std::array<double, N>, N>& m, std::array<double, N>& r, int size) {
  std::array<int, N> used{};
  std::array<int, N> pivotRow{}, pivotColumn{};
  for (int step = 0; step < size; ++step) {
    double largest = 0;
    int row = -1, column = -1;
    for (int i = 0; i < size; ++i) {
      if (used[i]) continue;
      for (int j = 0; j < size; ++j) {
        if (used[j]) continue;
        if (std::abs(m[i][j]) >= largest) {
          largest = std::abs(m[i][j]);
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
    const double inverse = 1 / m[column][column];
    m[column][column] = 1;
    for (int j = 0; j < size; ++j) m[column][j] *= inverse;
    r[column] *= inverse;
    for (int i = 0; i < size; ++i) {
      if (i == column) continue;
      const double factor = m[i][column];
      m[i][column] = 0;
      for (int j = 0; j < size; ++j) m[i][j] -= m[column][j] * factor;
      r[i] -= r[column] * factor;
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

int FitRational(int n, FitStatistics& statistics, std::span<const double> x, std::span<const double> y,
                FitCoefficients& coefficients) {
  if (n < 3 || CountDistinct(x, n) < 3) return -1;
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
  if (!SolveGaussJordan(m, r, 3)) return -1;
  // y = y0 + r0 + r1 u + r2 w, as A + B x - C x y.
  const double c = -r[2] / (sy * xMax);
  const double b = r[1] / sx + c * y0;
  const double a = y0 + r[0] - r[1] * x0 / sx;
  coefficients = {a, b, c, 0};
  if (!FiniteCoefficients(coefficients)) return -1;
  const double sse = ComputeSse(kFitRational, n, x, y, coefficients);
  if (sse < 0) return -1;
  double r2 = 0;
  if (!DeterminationOf(sse, n, y, r2) || r2 < 0) return -1;
  statistics = {sse, r2};
  return 0;
}

int FitPolynomial(int degree, int n, FitStatistics& statistics, std::span<const double> x, std::span<const double> y,
                  FitCoefficients& coefficients) {
  if (n < 2 || degree < 2 || degree > 3 || CountDistinct(x, n) < degree + 1) return -1;
  const int size = degree + 1;
  const auto [low, high] = std::minmax_element(x.begin(), x.begin() + n);
  const double centre = (*low + *high) / 2;
  const double scale = (*high - *low) / 2;
  std::array<std::array<double, 4>, 4> m{};
  std::array<double, 4> r{};
  for (int k = 0; k < n; ++k) {
    std::array<double, 7> powers{1};
    for (int p = 1; p <= 2 * degree; ++p) powers[p] = powers[p - 1] * ((x[k] - centre) / scale);
    for (int i = 0; i < size; ++i) {
      for (int j = 0; j < size; ++j) m[i][j] += powers[i + j];
      r[i] += powers[i] * y[k];
    }
  }
  if (!SolveGaussJordan(m, r, size)) return -1;
  coefficients = {r[0], r[1] / scale, r[2] / (scale * scale), degree == 3 ? r[3] / (scale * scale * scale) : 0.0,
                  centre};
  if (!FiniteCoefficients(coefficients)) return -1;
  const int code = degree == 2 ? kFitQuadratic : kFitCubic;
  const double sse = ComputeSse(code, n, x, y, coefficients);
  if (sse < 0) return -1;
  double r2 = 0;
  if (!DeterminationOf(sse, n, y, r2)) return -1;
  statistics = {sse, r2};
  return 0;
}

int FitModel(std::span<const double> x, std::span<const double> y, FitStatistics& statistics,
             FitCoefficients& coefficients, int n, int code) {
  n = std::min({n, kFitMaxPoints, static_cast<int>(x.size()), static_cast<int>(y.size())});
  if (n < 2 || AllEqual(x, n) || AllEqual(y, n)) return 1;
  int result = 1;
  switch (code) {
    case kFitLine:
    case kFitExponential:
    case kFitPower:
    case kFitLogarithm:
    case kFitReciprocal:
      result = FitStraightLine(x, y, statistics, coefficients, n, code);
      break;
    case kFitRational:
      result = FitRational(n, statistics, x, y, coefficients) == 0 ? 0 : 1;
      break;
    case kFitQuadratic:
    case kFitCubic:
      result = FitPolynomial(code == kFitQuadratic ? 2 : 3, n, statistics, x, y, coefficients) == 0 ? 0 : 1;
      break;
    default:
      return 1;
  }
  if (result == 0 && (!FiniteCoefficients(coefficients) || !std::isfinite(statistics.sse))) return 1;
  return result;
}
