#include "plots/spline_sampler_logic.h"

#include <array>

namespace {

constexpr double kSixth = 0.16666666666666666;

using Coefficients = std::array<float, kSplineMaxSegments + 1>;

void SampleCoordinate(int n, int steps, float slope, std::span<const float> values, std::span<float> samples) {
  Coefficients linear{}, quadratic{}, cubic{};
  SolveSplineSystem(n, slope, slope, values, linear, quadratic, cubic);
  const float h = 1.0f / static_cast<float>(steps);
  for (int k = 1; k <= n; ++k) {
    float t = -1.0f;
    for (int s = 0; s < steps; ++s) {
      const double value = ((cubic[k] * static_cast<double>(t) + quadratic[k]) * t + linear[k]) * t + values[k];
      samples[static_cast<std::size_t>((k - 1) * steps + s)] = static_cast<float>(value);
      t += h;
    }
  }
  samples[static_cast<std::size_t>(n * steps)] = values[static_cast<std::size_t>(n)];
}

}  // namespace

void SolveSplineSystem(int n, float startSlope, float endSlope, std::span<const float> values,
                       std::span<float> linear, std::span<float> quadratic, std::span<float> cubic) {
  const auto v = [values](int i) { return static_cast<double>(values[static_cast<std::size_t>(i)]); };
  float* L = linear.data();
  float* Q = quadratic.data();
  const int m = n - 1;

  // Right-hand sides of the clamped system in L.
  L[0] = static_cast<float>(6.0 * (v(1) - v(0) - startSlope));
  for (int i = 1; i <= m; ++i) L[i] = static_cast<float>(3.0 * (v(i + 1) - 2.0 * v(i) + v(i - 1)));
  L[n] = static_cast<float>(6.0 * (v(n - 1) - v(n) + endSlope));

  // Forward elimination: rows (2, 1), (0.5, 2, 0.5) ..., (1, 2); partial solutions in Q.
  Q[0] = static_cast<float>(0.5 * L[0]);
  L[1] = static_cast<float>(L[1] - 0.25 * L[0]);
  double w = 1.0 / 1.75;
  Q[1] = static_cast<float>(0.5714285714285714 * L[1]);
  for (int i = 2; i <= m; ++i) {
    const double p = -0.5 * w;
    L[i] = static_cast<float>(L[i] + p * L[i - 1]);
    w = 1.0 / (0.5 * p + 2.0);
    Q[i] = static_cast<float>(w * L[i]);
  }
  const double p = -w;
  L[n] = static_cast<float>(L[n] + p * L[m]);
  Q[n] = static_cast<float>(L[n] / (0.5 * p + 2.0));

  // Back substitution: Q becomes the second derivatives M.
  for (int i = m; i >= 1; --i) {
    const double d = L[i] == 0.0f ? 1e-9 : L[i];
    Q[i] = static_cast<float>(Q[i] * (1.0 - 0.5 * Q[i + 1] / d));
  }
  const double d0 = L[0] == 0.0f ? 1e-9 : L[0];
  Q[0] = static_cast<float>(Q[0] * (1.0 - Q[1] / d0));

  // Coefficients of each segment from the second derivatives at its ends.
  float previous = Q[0];
  for (int k = 1; k <= n; ++k) {
    const float current = Q[k];
    cubic[static_cast<std::size_t>(k)] = static_cast<float>((current - static_cast<double>(previous)) * kSixth);
    L[k] = static_cast<float>((2.0 * current + previous) * kSixth + (v(k) - v(k - 1)));
    Q[k] = static_cast<float>(0.5 * current);
    previous = current;
  }
}

void SampleSplineCurve(int n, int steps, bool closed, std::span<float> x, std::span<float> y,
                       std::span<float> samplesX, std::span<float> samplesY) {
  const auto points = static_cast<std::size_t>(n) + 1;
  if (n < 1 || n > kSplineMaxSegments || steps < 1 || x.size() < points || y.size() < points) return;
  const auto samples = static_cast<std::size_t>(n) * static_cast<std::size_t>(steps) + 1;
  if (samplesX.size() < samples || samplesY.size() < samples) return;
  float slopeX = 0.0f;
  float slopeY = 0.0f;
  if (closed) {
    x[points - 1] = x[0];
    y[points - 1] = y[0];
    slopeX = static_cast<float>(0.5 * (static_cast<double>(x[1]) - x[points - 2]));
    slopeY = static_cast<float>(0.5 * (static_cast<double>(y[1]) - y[points - 2]));
  }
  SampleCoordinate(n, steps, slopeX, x, samplesX);
  SampleCoordinate(n, steps, slopeY, y, samplesY);
}
