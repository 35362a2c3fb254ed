#include "solution/weak_acid_base_logic.h"

#include <cmath>
#include <optional>
#include <utility>

#include "base/numbers.h"

namespace {

constexpr double kWaterProduct = 1E-14;
constexpr float kPWaterProduct = 14.0f;
constexpr std::size_t kSumTextLength = 36;
constexpr double kWaterIonAtNeutral = 1E-7;
constexpr double kLowestIon = 1E-300;
constexpr int kBisectionSteps = 200;  // ample: ~12 halvings of log h, then ~55 of h

struct WeakAcidBaseEquilibrium {
  double ion;             // [H3O+] ([OH-] for a base)
  double conjugate;       // [A-] ([BH+])
  double undissociated;   // [HA] ([B])
};

// Which texts are given, one bit each in the order H, A, C, K, pH, Q, R.
constexpr unsigned kH = 1, kA = 2, kC = 4, kK = 8, kPh = 16, kQ = 32, kR = 64;

class Solver {
 public:
  Solver(WeakAcidBaseTexts& texts, bool base) : texts_(texts), base_(base) {}

  WeakAcidBaseCode Solve() {
    unsigned given = 0;
    const std::pair<const std::string*, unsigned> texts[] = {{&texts_.h, kH},   {&texts_.a, kA}, {&texts_.c, kC},
                                                             {&texts_.k, kK},   {&texts_.ph, kPh},
                                                             {&texts_.q, kQ},   {&texts_.r, kR}};
    for (const auto& [text, bit] : texts)
      if (!text->empty()) given |= bit;
    const double h = AtoF(texts_.h), a = AtoF(texts_.a), c = AtoF(texts_.c), k = AtoF(texts_.k);
    const double q = AtoF(texts_.q), r = AtoF(texts_.r);
    const float ph = static_cast<float>(AtoF(texts_.ph));
    switch (given) {
      case kH | kK | kR:
        Write(texts_.a, h + r), Write(texts_.c, h * (h + r) / k), Write(texts_.ph, PH(h));
        break;
      case kPh | kK | kR: {
        const double hp = FromPH(AtoF(texts_.ph));
        Write(texts_.h, hp), Write(texts_.a, hp + r), Write(texts_.c, hp * (hp + r) / k);
        break;
      }
      case kA | kK | kQ:
        Write(texts_.h, a + q), Write(texts_.c, (a + q) * a / k), Write(texts_.ph, PH(a + q));
        break;
      case kC | kK | kQ:
        if (const auto x = Equilibrium(k, c, 0.0, q))
          Write(texts_.a, x->conjugate), Write(texts_.h, x->ion), Write(texts_.ph, PH(x->ion)),
              Write(texts_.c, x->undissociated);
        break;
      case kC | kK | kR:
        if (const auto x = Equilibrium(k, c, r, 0.0))
          Write(texts_.h, x->ion), Write(texts_.a, x->conjugate), Write(texts_.ph, PH(x->ion)),
              Write(texts_.c, x->undissociated);
        break;
      case kC | kK:
        if (const auto x = Equilibrium(k, c, 0.0, 0.0))
          Write(texts_.h, x->ion), Write(texts_.a, x->conjugate), Write(texts_.ph, PH(x->ion)),
              Write(texts_.c, x->undissociated);
        break;
      case kA | kK:
        Write(texts_.h, a), Write(texts_.c, a * a / k), Write(texts_.ph, PH(static_cast<float>(a)));
        break;
      case kH | kK:
        Write(texts_.a, h), Write(texts_.c, h * h / k), Write(texts_.ph, PH(static_cast<float>(h)));
        break;
      case kPh | kK: {
        const double ap = FromPH(ph);
        Write(texts_.a, ap), Write(texts_.h, ap), Write(texts_.c, ap * ap / k);
        break;
      }
      case kH | kC:
        SolveConstant(h, c, texts_.a);
        break;
      case kA | kC:
        SolveConstant(a, c, texts_.h);
        break;
      case kC | kK | kPh:
        SolveToBeAdded(FromPH(ph), c, k);
        break;
      case kH | kC | kK:
        SolveToBeAdded(h, c, k);
        texts_.h = FormatG(static_cast<float>(h));
        break;
      case kA | kC | kK:
        SolveIonToBeAdded(a, c, k);
        break;
      case kH | kA | kK:
        if (k != 0.0) Write(texts_.c, h * a / k); else code_ = WeakAcidBaseCode::kDivisionByZero;
        Write(texts_.ph, PH(h));
        break;
      case kA | kK | kPh: {
        const double hp = FromPH(ph);
        Write(texts_.h, hp);
        if (k != 0.0) Write(texts_.c, hp * a / k); else code_ = WeakAcidBaseCode::kDivisionByZero;
        break;
      }
      case kPh | kC: {
        const double hp = FromPH(ph);
        const float w = static_cast<float>(c - hp);
        Write(texts_.h, hp), Write(texts_.a, hp), Write(texts_.c, w);
        if (w == 0.0f) code_ = WeakAcidBaseCode::kDivisionByZero;
        else if (w < 0.0f) code_ = WeakAcidBaseCode::kOutOfRange;
        else Write(texts_.k, hp * hp / w);
        break;
      }
      default:
        return WeakAcidBaseCode::kUnknownCombination;
    }
    return code_;
  }

 private:
  double PH(double x) const { return base_ ? -std::log10(kWaterProduct / x) : -std::log10(x); }
  double FromPH(double ph) const { return std::pow(10.0, base_ ? -(kPWaterProduct - ph) : -ph); }

  // The equilibrium of C acid (base) with R conjugate and Q H3O+ (OH-) added, water's own ions included: the
  // charge balance h + R = Kw/h + Q + (C + R) K / (K + h). Its left side minus its right grows with h, so the
  // root is bisected, first on log h, then on h; none (and the out-of-range code) when it cannot be bracketed.
  std::optional<WeakAcidBaseEquilibrium> Equilibrium(double k, double c, double r, double q) {
    const double total = c + r;
    const auto excess = [&](double h) { return h + r - kWaterProduct / h - q - total * (k / (k + h)); };
    double low = kLowestIon, high = total + q + kWaterIonAtNeutral;
    if (!(excess(low) < 0.0 && excess(high) >= 0.0)) {
      code_ = WeakAcidBaseCode::kOutOfRange;
      return std::nullopt;
    }
    for (int i = 0; i < kBisectionSteps; ++i) {
      const double middle = high / low > 2.0 ? std::sqrt(low) * std::sqrt(high) : low + (high - low) / 2;
      if (middle <= low || middle >= high) break;
      (excess(middle) < 0.0 ? low : high) = middle;
    }
    return WeakAcidBaseEquilibrium{high, total * (k / (k + high)), total * (high / (k + high))};
  }

  void Write(std::string& text, double value) {
    if (!std::isfinite(value)) {
      code_ = WeakAcidBaseCode::kOutOfRange;
      return;
    }
    text = FormatG(value);
  }

  // Given the ion at equilibrium and C: the other ion equals it, K = ion^2 / (C - ion).
  void SolveConstant(double ion, double c, std::string& otherIon) {
    const float w = static_cast<float>(c - ion);
    Write(otherIon, ion), Write(texts_.c, w), Write(texts_.ph, PH(ion));
    if (w > 0.0f) Write(texts_.k, static_cast<float>(ion * ion / w));
    else code_ = WeakAcidBaseCode::kOutOfRange;
  }

  // H, C and K given: the conjugate needed is H + y, y = (K (C - H) - H^2) / H to be added ("1E-07 + 0.174982").
  void SolveToBeAdded(double h, double c, double k) {
    if (texts_.ph.empty()) Write(texts_.ph, PH(h)); else Write(texts_.h, h);
    const float w = static_cast<float>(c - h);
    Write(texts_.c, w);
    const float y = static_cast<float>((k * w - h * h) / h);
    WriteSum(texts_.a, FormatG(h), y);
  }

  // A, C and K given: the H3O+ (OH-) needed is A + y, y = (K (C - A) - A^2) / A to be added.
  void SolveIonToBeAdded(double a, double c, double k) {
    const float w = static_cast<float>(c - a);
    Write(texts_.c, w);
    float y = 0.0f;
    if (a != 0.0) y = static_cast<float>((k * w - a * a) / a);
    else code_ = WeakAcidBaseCode::kDivisionByZero;
    Write(texts_.ph, PH(a + y));
    WriteSum(texts_.h, FormatG(a), y);
    texts_.a = FormatG(static_cast<float>(a));
  }

  void WriteSum(std::string& text, const std::string& ion, float added) {
    if (!std::isfinite(added) || added < 0.0f) {
      code_ = WeakAcidBaseCode::kOutOfRange;
      return;
    }
    text = ion;
    const std::string sum = ion + " + " + FormatG(added);
    if (sum.size() < kSumTextLength) text = sum;
  }

  WeakAcidBaseTexts& texts_;
  bool base_;
  WeakAcidBaseCode code_ = WeakAcidBaseCode::kSolved;
};

}  // namespace

WeakAcidBaseCode SolveWeakAcidBase(WeakAcidBaseTexts& texts, bool base) { return Solver(texts, base).Solve(); }
