#include "plots/curve_fit_spline_logic.h"

#include <array>

#include "plots/curve_fit_logic.h"

bool SolveNaturalSpline(std::span<const double> x, std::span<const double> y, std::span<SplineSegment> segments,
                        int n) {
  if (n < 2 || n > kFitMaxPoints || static_cast<int>(segments.size()) < n - 1) return false;
  std::array<double, kFitMaxPoints> h{}, slope{}, second{}, diagonal{}, rhs{};
  for (int i = 0; i + 1 < n; ++i) {
    h[i] = x[i + 1] - x[i];
    if (!(h[i] > 0)) return false;
    slope[i] = (y[i + 1] - y[i]) / h[i];
  }
  // Tridiagonal system for the inner second derivatives: forward elimination, then back substitution.
  for (int i = 1; i + 1 < n; ++i) {
    diagonal[i] = 2 * (h[i - 1] + h[i]);
    rhs[i] = 6 * (slope[i] - slope[i - 1]);
    if (i > 1) {
      const double factor = h[i - 1] / diagonal[i - 1];
      diagonal[i] -= factor * h[i - 1];
      rhs[i] -= factor * rhs[i - 1];
    }
  }
  for (int i = n - 2; i >= 1; --i) second[i] = (rhs[i] - h[i] * second[i + 1]) / diagonal[i];
  for (int i = 0; i + 1 < n; ++i) {
    segments[i] = {y[i], slope[i] - (2 * second[i] + second[i + 1]) * h[i] / 6, second[i] / 2,
                   (second[i + 1] - second[i]) / (6 * h[i])};
  }
  return true;
}
