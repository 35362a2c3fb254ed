#include "solution/weak_acid_base_logic.h"

#include <cmath>
#include <limits>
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
    const double hp = FromPH(AtoF(texts_.ph));
    constant_ = k;
    switch (given) {
      case kH | kK | kR:
        SolveFromIon(h, k, r);
        break;
      case kPh | kK | kR:
        SolveFromIon(hp, k, r);
        break;
      case kA | kK | kQ:
        SolveFromConjugate(a, k, q);
        break;
      case kC | kK | kQ:
        WriteEquilibrium(Equilibrium(k, c, 0.0, q));
        break;
      case kC | kK | kR:
        WriteEquilibrium(Equilibrium(k, c, r, 0.0));
        break;
      case kC | kK:
        WriteEquilibrium(Equilibrium(k, c, 0.0, 0.0));
        break;
      case kA | kK:
        SolveFromConjugate(a, k, 0.0);
        break;
      case kH | kK:
        SolveFromIon(h, k, 0.0);
        break;
      case kPh | kK:
        SolveFromIon(hp, k, 0.0);
        break;
      case kH | kC:
        SolveConstantFromIon(h, c);
        break;
      case kA | kC:
        SolveConstantFromConjugate(a, c);
        break;
      case kC | kK | kPh:
        SolveConjugateToBeAdded(hp, c, k);
        break;
      case kH | kC | kK:
        SolveConjugateToBeAdded(h, c, k);
        texts_.h = FormatG(static_cast<float>(h));
        break;
      case kA | kC | kK:
        SolveIonToBeAdded(a, c, k);
        break;
      case kH | kA | kK:
        SolveUndissociated(h, a, k);
        break;
      case kA | kK | kPh:
        SolveUndissociated(hp, a, k);
        break;
      case kPh | kC:
        SolveConstantFromIon(hp, c);
        break;
      default:
        return WeakAcidBaseCode::kUnknownCombination;
    }
    if (const double pk = -std::log10(constant_); code_ == WeakAcidBaseCode::kSolved && std::isfinite(pk))
      texts_.pk = FormatG(pk);
    return code_;
  }

 private:
  double PH(double x) const { return base_ ? -std::log10(kWaterProduct / x) : -std::log10(x); }
  double FromPH(double ph) const { return std::pow(10.0, base_ ? -(kPWaterProduct - ph) : -ph); }

  // The equilibrium of C acid (base) with R conjugate and Q H3O+ (OH-) added, water's own ions included: the
  // charge balance h + R = Kw/h + Q + (C + R) K / (K + h). Its left side minus its right, written without
  // R - (C + R) K / (K + h), grows with h, so the root is bisected, first on log h, then on h; none (and the
  // out-of-range code) when it cannot be bracketed.
  std::optional<WeakAcidBaseEquilibrium> Equilibrium(double k, double c, double r, double q) {
    const double total = c + r;
    const auto excess = [&](double h) { return h - kWaterProduct / h - q + (r * h - c * k) / (k + h); };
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

  void WriteEquilibrium(const std::optional<WeakAcidBaseEquilibrium>& x) {
    if (!x) return;
    WriteIon(x->ion), WriteAmount(texts_.a, x->conjugate, true), WriteAmount(texts_.c, x->undissociated, true);
  }

  // H (or the pH), A and K given: C = H A / K.
  void SolveUndissociated(double h, double a, double k) {
    WriteIon(h);
    if (k != 0.0) WriteAmount(texts_.c, h * a / k, a != 0.0); else code_ = WeakAcidBaseCode::kDivisionByZero;
  }

  // H and K given, with R conjugate added: from the balance, A = H - Kw/H + R; C = H A / K. At [H3O+] 1E-7
  // without R there is no acid: A and C are 0.
  void SolveFromIon(double h, double k, double r) {
    const double conjugate = Dissociated(h) + r;
    WriteIon(h), WriteAmount(texts_.a, conjugate, r != 0.0);
    WriteAmount(texts_.c, h * conjugate / k, conjugate != 0.0);
  }

  // A and K given, with Q H3O+ (OH-) added: H from the balance H = Kw/H + A + Q; C = H A / K.
  void SolveFromConjugate(double a, double k, double q) {
    const double h = IonFor(a + q);
    WriteIon(h), WriteAmount(texts_.c, h * a / k, true);
  }

  // H (or the pH) and C before dissociation given: A = H - Kw/H, C at equilibrium = C - A, K = H A / C.
  void SolveConstantFromIon(double h, double c) {
    const double conjugate = Dissociated(h);
    WriteIon(h), WriteAmount(texts_.a, conjugate, false);
    WriteConstant(h, conjugate, Undissociated(c, h));
  }

  // A and C before dissociation given: H from the balance H = Kw/H + A, C at equilibrium = C - A, K = H A / C.
  void SolveConstantFromConjugate(double a, double c) {
    const double h = IonFor(a);
    WriteIon(h);
    WriteConstant(h, a, c - a);
  }

  // K = H A / C; none when C is not above 0, or when A is 0: no acid (base) gives [H3O+] ([OH-]) 1E-7.
  void WriteConstant(double h, double conjugate, double undissociated) {
    WriteAmount(texts_.c, undissociated, true);
    if (undissociated > 0.0 && conjugate > 0.0) {
      constant_ = h * conjugate / undissociated;
      WriteAmount(texts_.k, constant_, true);
    } else {
      code_ = WeakAcidBaseCode::kOutOfRange;
    }
  }

  // H, C and K given: the acid gave d = H - Kw/H, so C at equilibrium = C - d and A = K C / H; the sum text
  // shows d and the conjugate y = A - d to be added ("0 + 0.175" at pH 7).
  void SolveConjugateToBeAdded(double h, double c, double k) {
    WriteIon(h);
    const double dissociated = Dissociated(h), undissociated = Undissociated(c, h);
    WriteAmount(texts_.c, undissociated, true);
    WriteSum(texts_.a, dissociated, k * undissociated / h - dissociated);
  }

  // A, C and K given: C at equilibrium = C - A, H = K C / A; the sum text shows the H3O+ (OH-) the solution
  // gives itself, A + Kw/H, and the Q = H - Kw/H - A to be added.
  void SolveIonToBeAdded(double a, double c, double k) {
    const double undissociated = c - a;
    WriteAmount(texts_.c, undissociated, true);
    if (a == 0.0) {
      code_ = WeakAcidBaseCode::kDivisionByZero;
      return;
    }
    const double h = k * undissociated / a;
    Write(texts_.ph, PH(h));
    WriteSum(texts_.h, a + kWaterProduct / h, Dissociated(h) - a);
    texts_.a = FormatG(static_cast<float>(a));
  }

  // The H3O+ (OH-) the acid (base) gave at [H3O+] ([OH-]) h: h - Kw/h, exactly 0 at 1E-7.
  static double Dissociated(double h) {
    return (h - kWaterIonAtNeutral) * ((h + kWaterIonAtNeutral) / h);
  }
  // C - (h - Kw/h), with the near-equal C and h subtracted first.
  static double Undissociated(double c, double h) { return (c - h) + kWaterProduct / h; }
  // The root of h^2 - x h - Kw = 0: the [H3O+] ([OH-]) of water with x added by acid (base) and from outside.
  static double IonFor(double x) { return 0.5 * x + 0.5 * std::hypot(x, 2.0 * kWaterIonAtNeutral); }

  // [H3O+] ([OH-]) and its pH, each where it was not given.
  void WriteIon(double h) {
    if (texts_.h.empty()) WriteAmount(texts_.h, h, true);
    if (texts_.ph.empty()) Write(texts_.ph, PH(h));
  }

  void Write(std::string& text, double value) {
    if (!std::isfinite(value)) {
      code_ = WeakAcidBaseCode::kOutOfRange;
      return;
    }
    text = FormatG(value);
  }

  // A concentration: not negative, and only 0 when `positive` is false; below the smallest normal double it has
  // underflowed.
  void WriteAmount(std::string& text, double value, bool positive) {
    if (!(value >= 0.0) || (value < std::numeric_limits<double>::min() && (positive || value != 0.0))) {
      code_ = WeakAcidBaseCode::kOutOfRange;
      return;
    }
    Write(text, value);
  }

  void WriteSum(std::string& text, double ion, double added) {
    if (!std::isfinite(ion) || !(ion >= 0.0) || !std::isfinite(added) || added < 0.0) {
      code_ = WeakAcidBaseCode::kOutOfRange;
      return;
    }
    text = FormatG(ion);
    const std::string sum = text + " + " + FormatG(added);
    if (sum.size() < kSumTextLength) text = sum;
  }

  WeakAcidBaseTexts& texts_;
  bool base_;
  double constant_ = 0.0;  // K as given or computed, unrounded
  WeakAcidBaseCode code_ = WeakAcidBaseCode::kSolved;
};

}  // namespace

WeakAcidBaseCode SolveWeakAcidBase(WeakAcidBaseTexts& texts, bool base) { return Solver(texts, base).Solve(); }
