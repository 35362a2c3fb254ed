#include "solution/solubility_logic.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "base/numbers.h"
#include "chemcore/formula_parser.h"

namespace {

constexpr std::size_t kFormulaTextLength = 79;
constexpr int kCommonIonPasses = 22;
constexpr int kPassSteps = 12;
constexpr int kBisectionSteps = 200;
constexpr double kSettledLow = 0.999999, kSettledHigh = 1.000001;
constexpr double kLogSearchDepth = 2000.0;  // how far below the common-ion-free solubility the bisection looks

double Coefficient(const std::string& text, bool absolute) {
  const double value = absolute ? std::fabs(AtoF(text)) : AtoF(text);
  return value == 0.0 ? 1.0 : value;
}

// Every result comes from values above 0: one that is not a normal double has left double range, above (not
// finite) or below (subnormal or 0), and cannot be shown.
bool AllInRange(std::initializer_list<double> values) {
  for (const double value : values)
    if (!std::isnormal(value)) return false;
  return true;
}

// The parse the solubility routines make: type 3, mode 0, errors left in LastErrorText.
float ParseAmountText(const std::string& text) {
  std::string formula;
  for (const char c : text.substr(0, kFormulaTextLength))
    if (static_cast<unsigned char>(c) > 32) formula += c;
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  float charge = 0.0f, value = 0.0f;
  return ParseFormula(counts, kParseNormal, formula, flags, 0, 3, kind, charge, value);
}

// The mass of one mol of a species, its leading number n > 0 divided out; none when the parser rejects it (an
// empty species). Amounts are multiplied in double, so no amount a double holds overflows the mass.
std::optional<double> MolarMass(const std::string& species) {
  const float mass = ParseAmountText("1m" + species);
  if (!(mass > -1.0f)) return std::nullopt;
  const double coefficient = AtoF(species);
  return coefficient > 0.0 ? mass / coefficient : mass;
}

// Amounts of the four species for the solubility s, then their masses. The crystal water's amount is written
// only when it has a text.
bool WriteAmounts(SolubilityTexts& texts, double s, double cationAmount, double anionAmount) {
  const double m = AtoF(texts.solvent);
  const bool hasWater = !texts.species[3].empty();
  const double water = Coefficient(texts.species[3], true) * s * m;
  if (!AllInRange({s * m, cationAmount, anionAmount, water})) return false;
  texts.amounts[0] = FormatG(s * m);
  texts.amounts[1] = FormatG(cationAmount);
  texts.amounts[2] = FormatG(anionAmount);
  if (hasWater) texts.amounts[3] = FormatG(water);
  return ComputeSpeciesMasses(texts);
}

// Ksp of the salt at solubility x, with the common ion's concentration X added to the cation's (or anion's).
struct CommonIonProduct {
  double a, b, common;
  bool cationIsCommon;
  double operator()(double x) const {
    return cationIsCommon ? std::pow(a * x + common, a) * std::pow(b * x, b)
                          : std::pow(b * x + common, b) * std::pow(a * x, a);
  }
  // log of the product at x = e^t, without forming x (so no underflow for tiny solubilities).
  double Log(double t) const {
    const double commonCoefficient = cationIsCommon ? a : b, otherCoefficient = cationIsCommon ? b : a;
    const double commonTerm = common > 0.0 ? std::log(common + commonCoefficient * std::exp(t))
                                           : std::log(commonCoefficient) + t;
    return commonCoefficient * commonTerm + otherCoefficient * (std::log(otherCoefficient) + t);
  }
};

bool Settled(double q, double k) { return kSettledLow <= q / k && q / k <= kSettledHigh; }

// The solubility in (0, hi] where the product reaches k, by bisection on log s.
double BisectLogSolubility(const CommonIonProduct& product, double k, double hi) {
  const double logK = std::log(k);
  double high = std::log(hi), low = high - kLogSearchDepth;
  if (!(product.Log(low) < logK && product.Log(high) >= logK)) return 0.0;
  for (int i = 0; i < kBisectionSteps && high - low > 0.0; ++i) {
    const double middle = low + (high - low) / 2;
    if (middle == low || middle == high) break;
    (product.Log(middle) < logK ? low : high) = middle;
  }
  return std::exp(high);
}

}  // namespace

bool SolveFromSolubilityProduct(SolubilityTexts& texts) {
  const double k = AtoF(texts.concentrations[kKsp]);
  if (k <= 0.0) return true;
  const double a = Coefficient(texts.species[1], true), b = Coefficient(texts.species[2], true);
  const double s = std::pow(k / (std::pow(a, a) * std::pow(b, b)), 1.0 / (a + b));
  const double m = AtoF(texts.solvent);
  if (!AllInRange({s, a * s, b * s})) return false;
  SolubilityTexts solved = texts;
  solved.concentrations[kCationConc] = FormatG(a * s);
  solved.concentrations[kAnionConc] = FormatG(b * s);
  if (!WriteAmounts(solved, s, a * s * m, b * s * m)) return false;
  texts = std::move(solved);
  return true;
}

bool SolveFromCationConc(SolubilityTexts& texts) {
  const double c = std::fabs(AtoF(texts.concentrations[kCationConc]));
  const double a = Coefficient(texts.species[1], true), b = Coefficient(texts.species[2], true);
  const double s = c / a, anion = b * s;
  const double ksp = std::pow(c, a) * std::pow(anion, b);
  const double m = AtoF(texts.solvent);
  if (!AllInRange({s, anion, ksp})) return false;
  SolubilityTexts solved = texts;
  solved.concentrations[kKsp] = FormatG(ksp);
  solved.concentrations[kAnionConc] = FormatG(anion);
  if (!WriteAmounts(solved, s, c * m, anion * m)) return false;
  texts = std::move(solved);
  return true;
}

bool SolveFromAnionConc(SolubilityTexts& texts) {
  const double anion = std::fabs(AtoF(texts.concentrations[kAnionConc]));
  const double a = Coefficient(texts.species[1], true), b = Coefficient(texts.species[2], true);
  const double s = anion / b, c = a * s;
  const double ksp = std::pow(anion, b) * std::pow(c, a);
  const double m = AtoF(texts.solvent);
  if (!AllInRange({s, c, ksp})) return false;
  SolubilityTexts solved = texts;
  solved.concentrations[kKsp] = FormatG(ksp);
  solved.concentrations[kCationConc] = FormatG(c);
  if (!WriteAmounts(solved, s, c * m, b * s * m)) return false;
  texts = std::move(solved);
  return true;
}

bool SolveCommonIonEffect(SolubilityTexts& texts) {
  const double k = AtoF(texts.concentrations[kKsp]);
  const bool cationIsCommon = !texts.concentrations[kCommonCationConc].empty();
  const double common = AtoF(texts.concentrations[cationIsCommon ? kCommonCationConc : kCommonAnionConc]);
  const double a = Coefficient(texts.species[1], false), b = Coefficient(texts.species[2], false);
  const CommonIonProduct product{a, b, common, cationIsCommon};

  // Steps through the bracket in tenths; the pass that overshoots leaves a bracket two steps wide.
  const double top = std::pow(k / (std::pow(a, a) * std::pow(b, b)), 1.0 / (a + b));
  double hi = top, step = hi * 0.1, lo = 0.0, x = 0.0, q = 0.0;
  for (int pass = 0; pass < kCommonIonPasses && !Settled(q, k); ++pass) {
    x = lo;
    double previous = x;
    for (int i = 0; i < kPassSteps && x + step <= hi && x + step != x; ++i) {
      previous = x;
      x += step;
      q = product(x);
      if (q > k) break;
    }
    lo = previous;
    hi = x + step;
    step = (hi - lo) * 0.1;
  }
  if (!(Settled(q, k) && x > 0.0)) {
    // A root the bisection cannot reach lies below what a double holds.
    const bool bracketed = a > 0.0 && b > 0.0 && common >= 0.0 && k > 0.0 && std::isfinite(top);
    x = bracketed ? BisectLogSolubility(product, k, top) : 0.0;
  }

  const double m = AtoF(texts.solvent);
  if (!AllInRange({x, a * x, b * x})) return false;
  SolubilityTexts solved = texts;
  solved.concentrations[kCationConc] = FormatG(a * x);
  solved.concentrations[kAnionConc] = FormatG(b * x);
  if (!WriteAmounts(solved, x, a * x * m, b * x * m)) return false;
  texts = std::move(solved);
  return true;
}

bool ConcFromAmount(SolubilityTexts& texts) {
  for (const std::string& concentration : texts.concentrations)
    if (!concentration.empty()) return true;
  const double a = Coefficient(texts.species[1], false);
  const double m = AtoF(texts.solvent);
  if (m <= 0.0) return true;
  double c = 0.0;
  if (!texts.amounts[0].empty()) {
    c = AtoF(texts.amounts[0]) * a / m;
  } else if (!texts.masses[0].empty()) {
    if (!MolesFromMass(texts)) return false;
    c = AtoF(texts.amounts[0]) * a / m;
  }
  if (c == 0.0 && AtoF(texts.amounts[0]) == 0.0) return true;  // nothing entered
  if (!AllInRange({c})) return false;
  if (c > 0.0) texts.concentrations[kCationConc] = FormatG(c);
  return true;
}

bool MolesFromMass(SolubilityTexts& texts) {
  const std::optional<double> molarMass = MolarMass(texts.species[0]);
  if (!molarMass) {
    texts.amounts[0].clear();
    return true;
  }
  const double mass = AtoF(texts.masses[0]);
  const double amount = *molarMass > 0.0 ? mass / *molarMass : 0.0;
  texts.amounts[0] = FormatG(amount);
  return mass == 0.0 || *molarMass <= 0.0 || AllInRange({amount});
}

bool ComputeSpeciesMasses(SolubilityTexts& texts) {
  for (std::size_t i = 0; i < texts.species.size(); ++i) {
    const std::optional<double> molarMass = MolarMass(texts.species[i]);
    if (!molarMass) {
      texts.amounts[i].clear();
      texts.masses[i].clear();
      continue;
    }
    const double amount = AtoF(texts.amounts[i]), mass = amount * *molarMass;
    if (amount != 0.0 && *molarMass != 0.0 && !AllInRange({mass})) return false;
    texts.masses[i] = FormatG(mass);
  }
  return true;
}
