/*
 * Solves one of four gas equations for the single field left without a number. The caller passes
 * the texts of the group's field ids. SolveGasEquation reads each text as a number and needs
 * exactly one open field. Its position in the group selects a row of kFormulas and kQuantities.
 * The denominator is tested first, then the ranges of the typed values, then whether the result is
 * finite and in range. GasEquationGroup is the state shared with the dialog: its focus handler
 * sets it, and its solve button reads it.
 */
#include "calculators/gas_equations_logic.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "base/cp1252_literal.h"
#include "base/numbers.h"
#include "chemcore/field_text.h"
#include "chemcore/language.h"

// Group numbers are 1-based positions in kGroups; the dialog writes this and reads it back when
// solving.
std::int32_t GasEquationGroup = 0;

namespace {

constexpr std::size_t kFieldLength = 39;
constexpr double R = 0.082057;  // dm3 atm / (mol K), as the dialog shows it

// A field's position inside its group is the index into Values, the quantity rows and the formula
// rows, so these four tables must keep the order given on the Formula tables.
constexpr int kIdealGas[] = {101, 102, 103, 104};
constexpr int kCombinedGas[] = {106, 107, 108, 109, 110, 111};
constexpr int kGraham[] = {112, 113, 114, 115};
constexpr int kKinetic[] = {116, 117, 118};
// Id 105 and ids outside these lists are in no group.
constexpr std::array<std::span<const int>, 4> kGroups = {kIdealGas, kCombinedGas, kGraham, kKinetic};

// What each quantity may be, typed or computed: absolute pressures, volumes, amounts and temperatures are above
// 0; rates of diffusion, masses and kinetic energies are not negative; a velocity has a sign.
enum class Range { kAboveZero, kNotNegative, kAny };

// A field's quantity as the dialog's labels name it.
struct Quantity {
  const char* name;
  Range range;
};

constexpr Quantity kIdealGasQuantities[] = {
    {"P", Range::kAboveZero}, {"V", Range::kAboveZero}, {"n", Range::kAboveZero}, {"T", Range::kAboveZero}};
constexpr Quantity kCombinedGasQuantities[] = {{"P1", Range::kAboveZero}, {"V1", Range::kAboveZero},
                                               {"T1", Range::kAboveZero}, {"P2", Range::kAboveZero},
                                               {"V2", Range::kAboveZero}, {"T2", Range::kAboveZero}};
constexpr Quantity kGrahamQuantities[] = {{"v1", Range::kNotNegative}, {"v2", Range::kNotNegative},
                                          {"m2", Range::kNotNegative}, {"m1", Range::kNotNegative}};
constexpr Quantity kKineticQuantities[] = {{"Ek", Range::kNotNegative}, {"m", Range::kNotNegative}, {"v", Range::kAny}};
constexpr std::array<std::span<const Quantity>, 4> kQuantities = {kIdealGasQuantities, kCombinedGasQuantities,
                                                                  kGrahamQuantities, kKineticQuantities};

// NaN fails both comparisons, so it passes only for kAny.
bool InRange(double value, Range range) {
  if (range == Range::kAboveZero) return value > 0;
  return range == Range::kAny || value >= 0;
}

using Values = std::array<double, 6>;
using Term = double (*)(const Values&);

// The value of the open field, and the denominator that must not be zero.
struct Formula {
  Term value;
  Term denominator;
};

// Kinetic energy has no division, so its denominator is the constant 1 and never triggers the zero
// check.
constexpr Term kNeverZero = [](const Values&) { return 1.0; };

// Field order per group: ideal P V n T; combined P1 V1 T1 P2 V2 T2; Graham v1 v2 m2 m1; kinetic Ek m v.
constexpr Formula kIdealGasFormulas[] = {
    {[](const Values& f) { return f[2] * R * f[3] / f[1]; }, [](const Values& f) { return f[1]; }},
    {[](const Values& f) { return f[2] * R * f[3] / f[0]; }, [](const Values& f) { return f[0]; }},
    {[](const Values& f) { return (f[0] * f[1]) / (f[3] * R); }, [](const Values& f) { return f[3] * R; }},
    {[](const Values& f) { return (f[0] * f[1]) / (f[2] * R); }, [](const Values& f) { return f[2] * R; }},
};

// Each row solves P1V1/T1 = P2V2/T2 for one field, e.g. row 0 gives P1 = T1 * P2 * V2 / (V1 * T2),
// with V1 * T2 as the denominator.
constexpr Formula kCombinedGasFormulas[] = {
    {[](const Values& f) { return (f[2] * f[3] * f[4]) / (f[1] * f[5]); }, [](const Values& f) { return f[1] * f[5]; }},
    {[](const Values& f) { return (f[2] * f[3] * f[4]) / (f[0] * f[5]); }, [](const Values& f) { return f[0] * f[5]; }},
    {[](const Values& f) { return (f[0] * f[1] * f[5]) / (f[3] * f[4]); }, [](const Values& f) { return f[3] * f[4]; }},
    {[](const Values& f) { return (f[0] * f[1] * f[5]) / (f[2] * f[4]); }, [](const Values& f) { return f[2] * f[4]; }},
    {[](const Values& f) { return (f[0] * f[1] * f[5]) / (f[2] * f[3]); }, [](const Values& f) { return f[2] * f[3]; }},
    {[](const Values& f) { return (f[2] * f[3] * f[4]) / (f[0] * f[1]); }, [](const Values& f) { return f[0] * f[1]; }},
};

// Rows use v1/v2 = sqrt(m2/m1); row 1's denominator is 0 when m1 or m2 is 0, because the square
// root is divided by. Rows 2 and 3 square the rates: m2 = v1²/v2² * m1 and m1 = v2²/v1² * m2.
constexpr Formula kGrahamFormulas[] = {
    {[](const Values& f) { return std::sqrt(f[2] / f[3]) * f[1]; }, [](const Values& f) { return f[3]; }},
    {[](const Values& f) { return f[0] / std::sqrt(f[2] / f[3]); },
     [](const Values& f) { return f[3] == 0 ? 0 : f[2] / f[3]; }},
    {[](const Values& f) { return (f[0] * f[0]) / (f[1] * f[1]) * f[3]; }, [](const Values& f) { return f[1]; }},
    {[](const Values& f) { return (f[1] * f[1]) / (f[0] * f[0]) * f[2]; }, [](const Values& f) { return f[0]; }},
};

// From Ek = ½mv²: m = Ek / (½v²), and v is the non-negative root of Ek / (½m).
constexpr Formula kKineticFormulas[] = {
    {[](const Values& f) { return f[1] * 0.5 * f[2] * f[2]; }, kNeverZero},
    {[](const Values& f) { return f[0] / (f[2] * 0.5 * f[2]); }, [](const Values& f) { return f[2] * 0.5 * f[2]; }},
    {[](const Values& f) { return std::sqrt(f[0] / (f[1] * 0.5)); }, [](const Values& f) { return f[1] * 0.5; }},
};

constexpr std::array<std::span<const Formula>, 4> kFormulas = {kIdealGasFormulas, kCombinedGasFormulas,
                                                                kGrahamFormulas, kKineticFormulas};

// Any language code other than English gets the Norwegian texts.
bool English() { return LanguageCode == kLanguageEnglish; }

std::string FieldCountMessage() {
  return English() ? "One of the fields must be empty.\nThe rest of the fields must contain valid numbers."
                   : "Ett av feltene skal være tomt.\nDe resterende feltene skal inneholde gyldige tallverdier."_cp;
}

std::string DenominatorMessage() {
  return English() ? "Calculation Error: Denominator=0 !!" : "Beregningsfeil: Nevner=0 !!";
}

std::string NumberErrorMessage(const std::string& detail) {
  return (English() ? "NUMBER ERROR\n\n" : "TALLFEIL\n\n") + detail;
}

// The quantity must lie in its range; `computed` is the value the equation gave it, when it was the open field.
std::string OutOfRangeMessage(const Quantity& quantity, const std::optional<double>& computed) {
  const std::string name = quantity.name;
  std::string detail = quantity.range == Range::kAboveZero
                           ? (English() ? name + " must be above 0" : name + " må være større enn 0"_cp)
                           : (English() ? name + " must be 0 or above" : name + " må være 0 eller større"_cp);
  if (computed)
    detail += (English() ? "; the calculation gives " : "; beregningen gir ") + FormatG(*computed);
  return NumberErrorMessage(detail + ".");
}

std::string TooLargeMessage(const Quantity& quantity) {
  const std::string name = quantity.name;
  return NumberErrorMessage(English() ? name + " can not be computed: the numbers are too large."
                                      : name + " kan ikke beregnes: tallene er for store.");
}

}  // namespace

// Returns the 1-based group, e.g. 108 is in the second list and gives 2; 105 and any unlisted id
// give 0.
int GasEquationGroupOf(int fieldId) {
  for (std::size_t g = 0; g < kGroups.size(); ++g)
    for (const int id : kGroups[g])
      if (id == fieldId) return static_cast<int>(g) + 1;
  return 0;
}

std::span<const int> GasEquationFields(int group) {
  // Any group outside 1-4, including 0, returns an empty span.
  if (group < 1 || group > static_cast<int>(kGroups.size())) return {};
  return kGroups[static_cast<std::size_t>(group) - 1];
}

GasSolveResult SolveGasEquation(int group, const std::map<int, std::string>& fieldTexts) {
  const std::span<const int> fields = GasEquationFields(group);
  GasSolveResult result;
  // Returns the default result: field id 0, empty text and empty message.
  if (fields.empty()) return result;

  Values values{};
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto it = fieldTexts.find(fields[i]);
    // A missing id and a text that does not parse are both treated as the open field.
    const std::optional<double> value =
        it == fieldTexts.end() ? std::nullopt : ParseNumberField(ReadField(it->second, kFieldLength));
    if (value) values[i] = *value;
    else open.push_back(i);
  }
  // Zero or two or more open fields give the count message, e.g. ideal gas with only P and V
  // filled.
  if (open.size() != 1) {
    result.message = FieldCountMessage();
    return result;
  }
  // With P, V and n filled and T open, open.front() is 3 and the row solves T = PV / (nR).
  const Formula& formula = kFormulas[static_cast<std::size_t>(group) - 1][open.front()];
  // This runs before the range checks, so V = 0 with P open reports the zero denominator, not V's
  // range.
  if (formula.denominator(values) == 0) {
    result.message = DenominatorMessage();
    return result;
  }
  const auto& quantities = kQuantities[static_cast<std::size_t>(group) - 1];
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Only typed values are checked here; the open field's slot is still 0.
    if (i != open.front() && !InRange(values[i], quantities[i].range)) {
      result.message = OutOfRangeMessage(quantities[i], std::nullopt);
      return result;
    }
  }
  const Quantity& solved = quantities[open.front()];
  const double value = formula.value(values);
  // A division by a near-zero denominator can overflow to infinity, which is reported as numbers
  // too large.
  if (!std::isfinite(value)) {
    result.message = TooLargeMessage(solved);
    return result;
  }
  // The computed value must keep the same range a typed value would, and the message then shows
  // the value.
  if (!InRange(value, solved.range)) {
    result.message = OutOfRangeMessage(solved, value);
    return result;
  }
  // Success leaves the message empty, which is how the caller tells success from failure.
  result.fieldId = fields[open.front()];
  result.text = FormatG(value);
  return result;
}
