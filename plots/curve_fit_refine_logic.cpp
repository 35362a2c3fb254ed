// The refinement of exponential and power fits. The SSE is evaluated many thousand times, so the model's
// exponentials are kept per point: a change of A costs no exponential, a change of B one per point.
#include <algorithm>
#include <array>
#include <cmath>

#include "plots/curve_fit_logic.h"

namespace {

constexpr double kInvalid = -1.0;
constexpr double kResidualLimit = 1e153;
constexpr int kGridSteps = 50;
constexpr int kPasses = 200;

// y = A exp(B u) with u = x (exponential) or ln x (power), over points whose x the fit has accepted.
class ExponentialModel {
 public:
  ExponentialModel(int code, int n, std::span<const double> x, std::span<const double> y) : code_(code), n_(n) {
    for (int i = 0; i < n; ++i) {
      u_[i] = code == kFitPower ? std::log(x[i]) : x[i];
      y_[i] = y[i];
      largestU_ = std::max(largestU_, std::abs(u_[i]));
      const double t = std::abs(x[i]) <= 1 ? x[i] : 1.0 / x[i];
      smallestT_ = std::min(smallestT_, t);
    }
  }

  // False where ComputeSse finds a point it cannot evaluate for this B.
  bool Evaluable(double b) const {
    if (code_ == kFitExponential) return std::abs(b) * largestU_ < 705;
    return std::pow(smallestT_, std::abs(b)) != 0;
  }

  // exp(B u) per point into e; false when B is not evaluable.
  bool Exponentials(double b, std::array<double, kFitMaxPoints>& e) const {
    if (!Evaluable(b)) return false;
    for (int i = 0; i < n_; ++i) e[i] = std::exp(b * u_[i]);
    return true;
  }

  // The SSE with B + d and B - d from the exponentials of B; their exponentials go to plus and minus.
  void ProbeB(double a, const std::array<double, kFitMaxPoints>& e, double d, std::array<double, kFitMaxPoints>& plus,
              std::array<double, kFitMaxPoints>& minus, double& ssePlus, double& sseMinus) const {
    for (int i = 0; i < n_; ++i) {
      const double factor = std::exp(d * u_[i]);
      plus[i] = e[i] * factor;
      minus[i] = e[i] / factor;
    }
    ssePlus = Sse(a, plus);
    sseMinus = Sse(a, minus);
  }

  // The SSE with A + w and A - w.
  void ProbeA(double a, double w, const std::array<double, kFitMaxPoints>& e, double& ssePlus,
              double& sseMinus) const {
    ssePlus = Sse(a + w, e);
    sseMinus = Sse(a - w, e);
  }

  // Four running sums, so that the additions do not wait for each other.
  double Sse(double a, const std::array<double, kFitMaxPoints>& e) const {
    std::array<double, 4> sums{}, largest{};
    int i = 0;
    for (; i + 4 <= n_; i += 4) {
      for (int k = 0; k < 4; ++k) {
        const double residual = y_[i + k] - a * e[i + k];
        largest[k] = std::max(largest[k], std::abs(residual));
        sums[k] += residual * residual;
      }
    }
    for (; i < n_; ++i) {
      const double residual = y_[i] - a * e[i];
      largest[0] = std::max(largest[0], std::abs(residual));
      sums[0] += residual * residual;
    }
    return Checked((sums[0] + sums[1]) + (sums[2] + sums[3]),
                   std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3])));
  }

 private:
  // Invalid when a residual reached the limit or the sum is not finite (a residual that was not).
  static double Checked(double sum, double largest) {
    return largest < kResidualLimit && std::isfinite(sum) ? sum : kInvalid;
  }

  int code_;
  int n_;
  std::array<double, kFitMaxPoints> u_{};
  std::array<double, kFitMaxPoints> y_{};
  double largestU_ = 0;
  double smallestT_ = 1;
};

}  // namespace

void RefineFit(int n, int code, FitStatistics& statistics, std::span<const double> x, std::span<const double> y,
               FitCoefficients& coefficients) {
  if (code != kFitExponential && code != kFitPower) return;
  n = std::min(n, kFitMaxPoints);
  const ExponentialModel model(code, n, x, y);
  const double a0 = coefficients.a, b0 = coefficients.b;
  const double entrySse = ComputeSse(code, n, x, y, coefficients);
  double best = entrySse;
  std::array<double, kFitMaxPoints> e{}, plus{}, minus{};

  // Grid between the linearised values and 0: a B scan ends at its first rise, an invalid SSE ends the grid.
  std::array<std::array<double, kFitMaxPoints>, kGridSteps + 1> columns{};
  std::array<int, kGridSteps + 1> columnState{};  // 0 not computed, 1 ready, -1 not evaluable
  double bestA = a0, bestB = b0;
  bool valid = best >= 0;
  for (int i = 0; i <= kGridSteps && valid; ++i) {
    const double a = a0 - i * a0 / kGridSteps;
    double previous = 0;
    for (int j = 0; j <= kGridSteps; ++j) {
      const double b = b0 - j * b0 / kGridSteps;
      if (columnState[j] == 0) columnState[j] = model.Exponentials(b, columns[j]) ? 1 : -1;
      const double s = columnState[j] == 1 ? model.Sse(a, columns[j]) : kInvalid;
      if (s < 0) {
        valid = false;
        break;
      }
      if (s < best) {
        best = s;
        bestA = a;
        bestB = b;
      } else if (j > 0 && s > previous) {
        break;
      }
      previous = s;
    }
  }

  // Pattern search: each pass narrows the widths by 2 - (pass/200)^q and probes each parameter both ways.
  double a = bestA, b = bestB;
  double widthA = 8 * a0 / kGridSteps, widthB = 8 * b0 / kGridSteps;
  const double q = 9.16711 / 200 + 0.00520684;
  valid = best >= 0 && model.Exponentials(b, e);
  for (int pass = 1; pass <= kPasses && valid && best != 0; ++pass) {
    const double divisor = 2 - std::pow(static_cast<double>(pass) / kPasses, q);
    widthA /= divisor;
    if (widthA != 0) {
      double sPlus = 0, sMinus = 0;
      model.ProbeA(a, widthA, e, sPlus, sMinus);
      valid = sPlus >= 0 && sMinus >= 0;
      if (sPlus >= 0 && (sMinus < 0 || sPlus < sMinus) && sPlus < best) {
        a += widthA;
        best = sPlus;
      } else if (sMinus >= 0 && sMinus < best) {
        a -= widthA;
        best = sMinus;
      }
    }
    widthB /= divisor;
    if (!valid || widthB == 0) continue;
    if (!model.Evaluable(b + widthB) || !model.Evaluable(b - widthB)) break;
    double sPlus = 0, sMinus = 0;
    model.ProbeB(a, e, widthB, plus, minus, sPlus, sMinus);
    valid = sPlus >= 0 && sMinus >= 0;
    if (sPlus >= 0 && (sMinus < 0 || sPlus < sMinus) && sPlus < best) {
      b += widthB;
      e = plus;
      best = sPlus;
    } else if (sMinus >= 0 && sMinus < best) {
      b -= widthB;
      e = minus;
      best = sMinus;
    }
  }

  // The SSE shown is the refined coefficients' own, and it must beat the entry SSE.
  const FitCoefficients refined{a, b, 0, 0};
  const double refinedSse = ComputeSse(code, n, x, y, refined);
  double sse = entrySse;
  if (refinedSse >= 0 && refinedSse < entrySse) {
    sse = refinedSse;
    coefficients = refined;
  }
  if (sse < 0) return;
  double r2 = 1;
  if (!DeterminationOf(sse, n, y, r2)) r2 = 0;
  statistics = {sse, r2};
}
