#include "plots/curve_fit_householder_logic.h"

#include <cmath>

namespace {

// Above this, the solution's error (the condition number times the rounding of double-double) reaches the
// digits a fit shows.
constexpr double kConditionLimit = 0x1p72;

// Applies the reflection I - v v^T / beta (v in rows j..n-1 of `reflector`) to rows j..n-1 of `column`.
void Reflect(const LeastSquaresColumn& reflector, DoubleDouble beta, int j, int n, LeastSquaresColumn& column) {
  DoubleDouble dot;
  for (int i = j; i < n; ++i) dot += reflector[i] * column[i];
  const DoubleDouble factor = dot / beta;
  for (int i = j; i < n; ++i) column[i] -= factor * reflector[i];
}

// |R| |R^-1| in the Frobenius norm, from the leading doubles of the upper triangle R (R[j][k] in a[k][j], its
// diagonal in `diagonal`).
double ConditionOf(const LeastSquaresColumns& a, const std::array<DoubleDouble, kLeastSquaresMaxColumns>& diagonal,
                   int size) {
  std::array<std::array<double, kLeastSquaresMaxColumns>, kLeastSquaresMaxColumns> inverse{};
  double norm = 0, inverseNorm = 0;
  for (int k = 0; k < size; ++k) {
    // Column k of R^-1 by back substitution.
    for (int j = k; j >= 0; --j) {
      double sum = j == k ? 1 : 0;
      for (int m = j + 1; m <= k; ++m) sum -= a[m][j].hi * inverse[m][k];
      inverse[j][k] = sum / diagonal[j].hi;
      inverseNorm += inverse[j][k] * inverse[j][k];
      const double r = j == k ? diagonal[j].hi : a[k][j].hi;
      norm += r * r;
    }
  }
  return std::sqrt(norm) * std::sqrt(inverseNorm);
}

}  // namespace

bool SolveLeastSquares(LeastSquaresColumns& a, LeastSquaresColumn& b, int n, int size,
                       std::array<DoubleDouble, kLeastSquaresMaxColumns>& solution) {
  if (size < 1 || size > kLeastSquaresMaxColumns || n < size) return false;
  std::array<DoubleDouble, kLeastSquaresMaxColumns> r{};
  for (int j = 0; j < size; ++j) {
    LeastSquaresColumn& v = a[j];
    DoubleDouble squares;
    for (int i = j; i < n; ++i) squares += v[i] * v[i];
    const DoubleDouble norm = Sqrt(squares);
    if (norm.hi == 0) return false;
    // The reflection maps the column onto alpha e_j, alpha of the sign opposite to its lead, so that v_j
    // = lead - alpha adds without cancellation; v^T v = 2 beta.
    const DoubleDouble lead = v[j];
    const DoubleDouble alpha = lead.hi >= 0 ? -norm : norm;
    const DoubleDouble beta = norm * (norm + (lead.hi >= 0 ? lead : -lead));
    v[j] = lead - alpha;
    for (int k = j + 1; k < size; ++k) Reflect(v, beta, j, n, a[k]);
    Reflect(v, beta, j, n, b);
    r[j] = alpha;
  }
  const double condition = ConditionOf(a, r, size);
  if (!std::isfinite(condition) || condition > kConditionLimit) return false;
  for (int j = size - 1; j >= 0; --j) {
    DoubleDouble sum = b[j];
    for (int k = j + 1; k < size; ++k) sum -= a[k][j] * solution[k];
    solution[j] = sum / r[j];
  }
  return true;
}
