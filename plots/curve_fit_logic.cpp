#include "plots/curve_fit_logic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double kInvalid = -1.0;
// A residual at or above this cannot be squared and summed safely.
constexpr double kResidualLimit = 1e153;

bool IsFiniteFloat(double value) {
  return std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max();
}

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
      const double denominator = 1 + static_cast<double>(c.c) * x;
      if (denominator == 0) return false;
      value = (a + b * x) / denominator;
      return true;
    }
    case kFitQuadratic:
      value = a + x * (b + x * static_cast<double>(c.c));
      return true;
    case kFitCubic:
      value = a + x * (b + x * (static_cast<double>(c.c) + x * static_cast<double>(c.d)));
      return true;
    default:
      return false;
  }
}

}  // namespace

bool DeterminationOf(double sse, int n, std::span<const float> y, double& r2) {
  double sum = 0, sumSquares = 0;
  for (int i = 0; i < n; ++i) {
    sum += y[i];
    sumSquares += static_cast<double>(y[i]) * y[i];
  }
  const double denominator = n * sumSquares - sum * sum;
  if (sse == 0) {
    r2 = 1;
    return true;
  }
  if (denominator == 0) return false;
  r2 = 1 - n * sse / denominator;
  return true;
}

namespace {

// The straight line through the transformed points (X', Y'), in double sums.
int FitStraightLine(std::span<const float> x, std::span<const float> y, FitStatistics& statistics,
                    FitCoefficients& coefficients, int n, int code) {
  bool inDomain = true;
  double sx = 0, sxx = 0, sy = 0, syy = 0, sxy = 0;
  for (int i = 0; i < n; ++i) {
    double tx = x[i], ty = y[i];
    switch (code) {
      case kFitExponential:
        inDomain = inDomain && ty > 0;
        ty = ty > 0 ? std::log(ty) : 0;
        break;
      case kFitPower:
        inDomain = inDomain && tx > 0 && ty > 0;
        tx = tx > 0 ? std::log(tx) : 0;
        ty = ty > 0 ? std::log(ty) : 0;
        break;
      case kFitLogarithm:
        inDomain = inDomain && tx > 0;
        tx = tx > 0 ? std::log(tx) : 0;
        break;
      case kFitReciprocal:
        inDomain = inDomain && tx != 0;
        tx = tx != 0 ? 1 / tx : 0;
        break;
      default:
        break;
    }
    sx += tx;
    sxx += tx * tx;
    sy += ty;
    syy += ty * ty;
    sxy += tx * ty;
  }
  if (!inDomain) return 1;
  const double varianceX = sxx - sx * sx / n;
  const double varianceY = syy - sy * sy / n;
  const double covariance = sxy - sy * sx / n;
  const double slope = varianceX != 0 ? covariance / varianceX : 0;
  double intercept = sy / n - slope * sx / n;
  if (varianceY == 0) return 1;
  const double r2 = slope * covariance / varianceY;
  if (code == kFitExponential || code == kFitPower) {
    if (intercept >= 100) return 1;
    intercept = std::exp(intercept);
  }
  coefficients = {static_cast<float>(intercept), static_cast<float>(slope), 0, 0};
  if (!IsFiniteFloat(intercept) || !IsFiniteFloat(slope)) return 1;
  const double sse = ComputeSse(code, n, x, y, coefficients);
  if (sse < 0) return 1;
  statistics = {static_cast<float>(sse), static_cast<float>(r2)};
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
  if (n < 2) return -1;
  double s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
  for (int i = 0; i < n; ++i) {
    const double xi = x[i], yi = y[i];
    s1 += xi;
    s2 += xi * xi;
    s3 += yi;
    s4 += xi * yi;
    s5 += xi * yi * yi;
    s6 += xi * xi * yi;
    s7 += (xi * yi) * (xi * yi);
  }
  const double d1 = s2 * s7 - s6 * s6;
  const double d2 = s1 * s6 - s2 * s4;
  const double p = (s3 * s6 - s4 * s4) * d1 - (s4 * s7 - s5 * s6) * d2;
  const double q = (n * s6 - s1 * s4) * d1 - (s1 * s7 - s4 * s6) * d2;
  if (s4 == 0 || s6 == 0 || q == 0 || s1 / s4 - s2 / s6 == 0) return -1;
  const double a = p / q;
  const double b = ((s3 / s4 - s4 / s6) - a * (n / s4 - s1 / s6)) / (s1 / s4 - s2 / s6);
  const double c = (b * s1 + n * a - s3) / s4;
  if (!IsFiniteFloat(a) || !IsFiniteFloat(b) || !IsFiniteFloat(c)) return -1;
  coefficients = {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c), 0};
  const double sse = ComputeSse(kFitRational, n, x, y, coefficients);
  if (sse < 0) return -1;
  double r2 = 0;
  if (!DeterminationOf(sse, n, y, r2) || r2 < 0) return -1;
  statistics = {static_cast<float>(sse), static_cast<float>(r2)};
  return 0;
}

int FitPolynomial(int degree, int n, FitStatistics& statistics, std::span<const float> x, std::span<const float> y,
                  FitCoefficients& coefficients) {
  if (n < 2 || degree < 2 || degree > 3 || CountDistinct(x, n) < degree + 1) return -1;
  const int size = degree + 1;
  std::array<std::array<double, 4>, 4> m{};
  std::array<double, 4> r{};
  for (int k = 0; k < n; ++k) {
    std::array<double, 7> powers{1};
    for (int p = 1; p <= 2 * degree; ++p) powers[p] = powers[p - 1] * x[k];
    for (int i = 0; i < size; ++i) {
      for (int j = 0; j < size; ++j) m[i][j] += powers[i + j];
      r[i] += powers[i] * y[k];
    }
  }
  if (!SolveGaussJordan(m, r, size)) return -1;
  for (int i = 0; i < size; ++i) {
    if (!IsFiniteFloat(r[i])) return -1;
  }
  coefficients = {static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]),
                  degree == 3 ? static_cast<float>(r[3]) : 0.0f};
  const int code = degree == 2 ? kFitQuadratic : kFitCubic;
  const double sse = ComputeSse(code, n, x, y, coefficients);
  if (sse < 0) return -1;
  double r2 = 0;
  if (!DeterminationOf(sse, n, y, r2)) return -1;
  statistics = {static_cast<float>(sse), static_cast<float>(r2)};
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
