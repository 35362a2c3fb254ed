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

int CountDistinct(std::span<const float> x, int n) {
  std::array<float, kFitMaxPoints> sorted{};
  std::copy_n(x.begin(), n, sorted.begin());
  std::sort(sorted.begin(), sorted.begin() + n);
  return static_cast<int>(std::unique(sorted.begin(), sorted.begin() + n) - sorted.begin());
}

bool AllEqual(std::span<const float> values, int n) {
  return std::all_of(values.begin(), values.begin() + n, [&](float v) { return v == values[0]; });
}

// The model's value at x; nullopt-like false when x is outside its domain.
bool ModelValue(int code, double x, const FitCoefficients& c, double& value) {
  const double a = c.a, b = c.b;
  switch (code) {
    case kFitLine:
      value = a + b * x;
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
      if (x == 0) return false;
      value = a + b * std::log(x);
      return true;
    case kFitReciprocal:
      if (x == 0) return false;
      value = a + b / x;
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

}  // namespace

double PolynomialValue(double x, const FitCoefficients& c) {
  const double u = x - c.origin;
  return c.a + u * (c.b + u * (c.c + u * c.d));
}

FitCoefficients PolynomialInX(const FitCoefficients& c) {
  // Each power of (x - origin) expanded by the binomial theorem.
  const double shift = -c.origin;
  return {c.a + shift * (c.b + shift * (c.c + shift * c.d)), c.b + shift * (2 * c.c + 3 * shift * c.d),
          c.c + 3 * shift * c.d, c.d, 0};
}

bool DeterminationOf(double sse, int n, std::span<const float> y, double& r2) {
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

// The straight line through the transformed points (X', Y'), from sums about their means so that X' far
// from 0 keeps its digits.
int FitStraightLine(std::span<const float> x, std::span<const float> y, FitStatistics& statistics,
                    FitCoefficients& coefficients, int n, int code) {
  bool inDomain = true;
  std::array<double, kFitMaxPoints> tx{}, ty{};
  double meanX = 0, meanY = 0;
  for (int i = 0; i < n; ++i) {
    tx[i] = x[i];
    ty[i] = y[i];
    switch (code) {
      case kFitExponential:
        inDomain = inDomain && ty[i] > 0;
        ty[i] = ty[i] > 0 ? std::log(ty[i]) : 0;
        break;
      case kFitPower:
        inDomain = inDomain && tx[i] > 0 && ty[i] > 0;
        tx[i] = tx[i] > 0 ? std::log(tx[i]) : 0;
        ty[i] = ty[i] > 0 ? std::log(ty[i]) : 0;
        break;
      case kFitLogarithm:
        inDomain = inDomain && tx[i] > 0;
        tx[i] = tx[i] > 0 ? std::log(tx[i]) : 0;
        break;
      case kFitReciprocal:
        inDomain = inDomain && tx[i] != 0;
        tx[i] = tx[i] != 0 ? 1 / tx[i] : 0;
        break;
      default:
        break;
    }
    meanX += tx[i];
    meanY += ty[i];
  }
  if (!inDomain) return 1;
  meanX /= n;
  meanY /= n;
  double varianceX = 0, varianceY = 0, covariance = 0;
  for (int i = 0; i < n; ++i) {
    varianceX += (tx[i] - meanX) * (tx[i] - meanX);
    varianceY += (ty[i] - meanY) * (ty[i] - meanY);
    covariance += (tx[i] - meanX) * (ty[i] - meanY);
  }
  const double slope = varianceX != 0 ? covariance / varianceX : 0;
  double intercept = meanY - slope * meanX;
  if (varianceY == 0) return 1;
  const double r2 = slope * covariance / varianceY;
  // A = e^intercept in double: the decay of a yearly series has A near e^456. An A beyond double range, above or
  // below, fails the fit.
  if (code == kFitExponential || code == kFitPower) {
    intercept = std::exp(intercept);
    if (!std::isnormal(intercept)) return 1;
  }
  coefficients = {intercept, slope, 0, 0};
  if (!FiniteCoefficients(coefficients)) return 1;
  const double sse = ComputeSse(code, n, x, y, coefficients);
  if (sse < 0) return 1;
  statistics = {sse, r2};
  if (code == kFitExponential || code == kFitPower) RefineFit(n, code, statistics, x, y, coefficients);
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

double ComputeSse(int code, int n, std::span<const float> x, std::span<const float> y,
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

int FitRational(int n, FitStatistics& statistics, std::span<const float> x, std::span<const float> y,
                FitCoefficients& coefficients) {
  if (n < 3 || CountDistinct(x, n) < 3) return -1;
  // Least squares of y - y0 on 1, u = (x - x0) / sx and w = x (y - y0) / (sy xMax), each within -1..1, so that x
  // or y far from 0 compared with their spread keep their digits; these span the same fits as 1, x and x y.
  const auto [xLow, xHigh] = std::minmax_element(x.begin(), x.begin() + n);
  const auto [yLow, yHigh] = std::minmax_element(y.begin(), y.begin() + n);
  const double x0 = (static_cast<double>(*xLow) + *xHigh) / 2, sx = (static_cast<double>(*xHigh) - *xLow) / 2;
  const double y0 = (static_cast<double>(*yLow) + *yHigh) / 2;
  const double sy = *yHigh > *yLow ? (static_cast<double>(*yHigh) - *yLow) / 2 : 1.0;
  const double xMax = std::max(std::abs(static_cast<double>(*xLow)), std::abs(static_cast<double>(*xHigh)));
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

int FitPolynomial(int degree, int n, FitStatistics& statistics, std::span<const float> x, std::span<const float> y,
                  FitCoefficients& coefficients) {
  if (n < 2 || degree < 2 || degree > 3 || CountDistinct(x, n) < degree + 1) return -1;
  const int size = degree + 1;
  const auto [low, high] = std::minmax_element(x.begin(), x.begin() + n);
  const double centre = (static_cast<double>(*low) + *high) / 2;
  const double scale = (static_cast<double>(*high) - *low) / 2;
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

int FitModel(std::span<const float> x, std::span<const float> y, FitStatistics& statistics,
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
