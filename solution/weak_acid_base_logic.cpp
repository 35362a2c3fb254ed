#include "solution/weak_acid_base_logic.h"

#include <cmath>
#include <utility>

#include "base/numbers.h"

namespace {

constexpr double kWaterProduct = 1E-14;
constexpr float kPWaterProduct = 14.0f;
constexpr std::size_t kSumTextLength = 36;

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
        if (const double x = Root(k, q, c); x > 0.0)
          Write(texts_.a, x), Write(texts_.h, x + q), Write(texts_.ph, PH(x + q)), Write(texts_.c, c - x);
        break;
      case kC | kK | kR:
        if (const double x = Root(k, r, c); x > 0.0)
          Write(texts_.h, x), Write(texts_.a, x + r), Write(texts_.ph, PH(x)), Write(texts_.c, c - x);
        break;
      case kC | kK:
        if (const double x = Root(k, 0.0, c); x > 0.0)
          Write(texts_.h, x), Write(texts_.a, x), Write(texts_.ph, PH(x)), Write(texts_.c, c - x);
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

  // The positive root of x^2 + (K + X) x - K C = 0; 0 (and the out-of-range code) when there is none.
  double Root(double k, double added, double c) {
    const double b = k + added;
    const double x = 2.0 * k * c / (b + std::sqrt(b * b + 4.0 * k * c));
    if (x > 0.0 && std::isfinite(x)) return x;
    code_ = WeakAcidBaseCode::kOutOfRange;
    return 0.0;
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
