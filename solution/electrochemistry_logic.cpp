/*
 * Computes the electrochemistry results from field texts. CalculateCell cuts and joins the
 * half-cell equations and balances them through BalanceEquation. It then applies the water and
 * simplify options, balances again, and adds the potentials with the decimals their inputs show.
 * The formula rows read each field through ReadRowField, treat 0 as the empty field, and solve for
 * it; FormatExpOf writes K even beyond double range. LastErrorText, filled by the balancer calls,
 * becomes the reaction text whenever balancing fails.
 */
#include "solution/electrochemistry_logic.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "base/cp1252_literal.h"
#include "base/numbers.h"
#include "chemcore/balancer.h"
#include "chemcore/error_texts.h"
#include "chemcore/language.h"
#include "chemcore/number_parser.h"
#include "chemcore/text_words.h"
#include "solution/electro_thermo_numbers_logic.h"
#include "solution/equation_text_logic.h"

namespace {

// A cleaned equation longer than this is refused before the balancer sees it.
constexpr std::size_t kLongestCellText = 253;
constexpr int kShownDecimalsMax = 6;
constexpr double kLargestFixedPotential = 1E6;  // where "%G" turns to an exponent
// The largest power of ten of K written from ln K: up to it the mantissa's error (about 5E-16 times the
// power) stays under a tenth of a unit in its sixth digit.
constexpr double kLargestKExponent = 1E8;
constexpr std::uint8_t kBalancerMode = 2;
constexpr ErrorTextCode kErrorSpeciesRemoved = 53;

// Every value the formula rows compute comes from fields that are not 0: one that is not a normal double has
// left double range, above (not finite) or below (subnormal or 0), and no format can show it.
bool InRange(double value) { return std::isnormal(value); }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string Cut(std::string_view text, std::size_t length) { return std::string(text.substr(0, length)); }

// True when the text holds "e-" whose "e" is not the end of a symbol such as "Fe".
bool HasElectronTerm(const std::string& text) {
  // Every "e-" is examined: one at the start or after a non-letter counts, so "2e-" and "+e-"
  // count and "Fe-" does not.
  for (std::size_t at = text.find("e-"); at != std::string::npos; at = text.find("e-", at + 1))
    if (at == 0 || !IsLetter(text[at - 1])) return true;
  return false;
}

// Coefficients and blanks are removed so the balancer works out all coefficients itself. The
// enthalpy, entropy and table outputs are ignored; only a kBalanced answer counts, and the caller
// then shows `equation` as the reaction.
bool Balance(std::string& equation, const CellBalanceOptions& options) {
  StripCoefficients(equation);
  RemoveBlanks(equation);
  std::uint8_t missingEnthalpy = 0, missingEntropy = 0;
  float enthalpy = 0.0f, entropy = 0.0f;
  std::string table;
  return BalanceEquation(kBalancerMode, missingEnthalpy, missingEntropy, 0, options.limitLow, options.limitMid,
                         options.limitHigh, enthalpy, entropy, equation, table) == kBalanced;
}

// The decimals a potential text is written with: digits after its ".", less its exponent ("1e-3" has 3).
int DecimalsOf(const std::string& text) {
  int decimals = 0;
  const std::size_t point = text.find('.');
  if (point != std::string::npos)
    while (point + 1 + decimals < text.size() && std::isdigit(static_cast<unsigned char>(text[point + 1 + decimals])))
      ++decimals;
  const std::size_t exponent = text.find_first_of("eE");
  // The exponent shifts the count: "2.5e-3" gives 1 + 3 = 4 and "1.5E2" gives 1 - 2, clamped to 0.
  if (exponent != std::string::npos) decimals -= AtoI(text.substr(exponent + 1));
  return std::clamp(decimals, 0, kShownDecimalsMax);
}

// "%f" of the value, cut after `decimals` digits (the whole-number part alone for 0).
std::string CutDecimals(double value, int decimals) {
  // "%f" writes six decimals, so the cut only shortens, and it truncates: 0.75 with 2 gives
  // "0.75", and -0.7599 with 2 gives "-0.75".
  std::string text = FormatPrintf("%f", value);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  return text.substr(0, decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
}

// A row field's value (0 for an empty field), or what the row answers when it holds none: a text that is no
// number brings the calculation error, a number beyond double range the number message.
struct RowValue {
  std::optional<FormulaRowResult> refusal;
  double value = 0.0;
};

RowValue ReadRowField(const std::string& text) {
  // The field is cut to 35 characters before its blanks are removed.
  std::string cleaned = WithoutBlanks(Cut(text, kFormulaRowReadLength));
  // An empty field reads as 0 with no refusal; 0 is what the solvers take as the unknown.
  if (cleaned.empty()) return {};
  std::string accepted;
  char next = 0;
  NumberTypeClass typeClass = 1;
  int position = 0;
  double value = 0.0;
  // kNumberWholeText requires the whole cleaned text to be the number, and it must lie within
  // double limits.
  switch (ParseNumber(cleaned, accepted, kNumberWholeText, kNumberDoubleLimits, next, typeClass, position, value)) {
    case kNumberValid: return {std::nullopt, value};
    case kNumberOutOfRange:
    case kNumberZeroValue: return {FormulaRowResult::kIllegalNumber};
    default: return {FormulaRowResult::kCalculationError};
  }
}

// The values of a row's fields in reading order, or the answer of the first field that holds none.
template <std::size_t N>
struct RowValues {
  std::optional<FormulaRowResult> refusal;
  std::array<double, N> values{};
};

template <std::size_t N>
RowValues<N> ReadRow(const std::array<const std::string*, N>& fields) {
  RowValues<N> row;
  for (std::size_t i = 0; i < N; ++i) {
    const RowValue read = ReadRowField(*fields[i]);
    // The first refusing field decides, and later fields are not read.
    if (read.refusal) return {read.refusal, {}};
    row.values[i] = read.value;
  }
  return row;
}

template <std::size_t N>
int EmptyCount(const std::array<double, N>& values) {
  // Counts exact zeros; empty fields read as 0, so this is the number of unknowns.
  return static_cast<int>(std::count(values.begin(), values.end(), 0.0));
}

}  // namespace

std::optional<double> AddCellPotentials(std::string_view potential1, std::string_view potential2) {
  double sum = 0.0;
  for (const std::string_view potential : {potential1, potential2}) {
    const std::string text = WithoutBlanks(Cut(potential, kCellPotentialReadLength));
    // An empty text adds nothing: "1.09" and "" give 1.09.
    if (text.empty()) continue;
    const std::optional<double> value = ParseNumberField(text);
    if (!value) return std::nullopt;
    sum += *value;
  }
  // Catches two finite values whose sum overflows, such as 1.7E308 plus 1.7E308.
  if (!std::isfinite(sum)) return std::nullopt;
  return sum;
}

std::optional<std::string> SumCellPotentials(std::string_view potential1, std::string_view potential2) {
  const std::string first = WithoutBlanks(Cut(potential1, kCellPotentialReadLength));
  const std::string second = WithoutBlanks(Cut(potential2, kCellPotentialReadLength));
  if (first.empty() && second.empty()) return std::string();
  const std::optional<double> sum = AddCellPotentials(first, second);
  if (!sum) return std::nullopt;
  if (std::fabs(*sum) >= kLargestFixedPotential) return FormatG(*sum);  // "%f" would spell out binary noise
  // "1.09" plus "-0.34" takes 2 decimals; the sum, near 0.75, is shown as "0.75".
  return CutDecimals(*sum, std::max(DecimalsOf(first), DecimalsOf(second)));
}

CellResult CalculateCell(const HalfCellRows& rows, const CellBalanceOptions& options) {
  std::string first = WithoutBlanks(Cut(rows.equation1, kHalfCellReadLength));
  const std::string second = WithoutBlanks(Cut(rows.equation2, kHalfCellReadLength));
  bool keepElectrons = false;
  // Two rows are joined, and their electrons are removed below. A single row keeps its electrons
  // only when it holds a real "e-" term.
  if (!first.empty() && !second.empty()) {
    JoinHalfReactions(first, second);
  } else if (first.empty()) {
    first = second;
    keepElectrons = HasElectronTerm(first);
  } else {
    keepElectrons = HasElectronTerm(first);
  }

  std::string equation = first;
  BlankPhaseTags(equation);
  RemoveBlanks(equation);
  if (!keepElectrons) RemoveElectronTerms(equation);
  RemoveBlanks(equation);
  CellResult result;
  // The error goes into the reaction and the potential fields stay as they are.
  if (equation.size() > kLongestCellText) {
    result.reaction = "Error: String to big!";
    result.keepPotentialFields = true;
    return result;
  }

  // Balanced once to learn the species and their sides, cleaned by the options, then balanced afresh.
  LastErrorText.clear();
  bool failed = !Balance(equation, options);
  if (!failed) {
    // Validated again, so an out-of-range value acts as 0 and skips both steps. With 3, water runs
    // first and lastAnswer holds the simplify answer.
    const int flags = ValidOptionFlags(options.flags);
    int lastAnswer = 0;
    if (flags == 2 || flags == 3) lastAnswer = CombineWaterIons(equation);
    if (flags == 1 || flags == 3) lastAnswer = SimplifyEquation(0, equation);
    // A simplify answer of 1 reports kErrorSpeciesRemoved and stops before the second balance.
    if (lastAnswer == 1) {
      FormatErrorText(kErrorSpeciesRemoved, "");
      failed = true;
    } else {
      failed = !Balance(equation, options);
    }
  }
  if (failed) {
    result.reaction = LastErrorText;
    return result;
  }
  result.reaction = equation;
  // The text is for display and the value is for the Gibbs row. Both parse the same inputs, so
  // they succeed or fail together.
  const std::optional<std::string> potential = SumCellPotentials(rows.potential1, rows.potential2);
  if (potential) {
    result.potential = *potential;
    result.potentialValue = AddCellPotentials(rows.potential1, rows.potential2).value_or(0.0);
  } else {
    result.illegalNumber = true;
  }
  return result;
}

std::optional<std::string> TurnHalfCellEquation(std::string_view equation) {
  const std::string text = Cut(equation, kTurnReadLength);
  const std::size_t arrow = text.find('>');
  // No ">" or more than one is refused: "A > B > C" gives nullopt.
  if (arrow == std::string::npos || text.find('>', arrow + 1) != std::string::npos) return std::nullopt;
  std::string left = text.substr(0, arrow);
  std::string right = text.substr(arrow + 1);
  // At most one blank on each side moves with the arrow; further blanks stay with their side. "Br2
  // + 2e- > 2Br-" gives "2Br- > Br2 + 2e-".
  const bool blankBefore = !left.empty() && left.back() == ' ';
  const bool blankAfter = !right.empty() && right.front() == ' ';
  if (blankBefore) left.pop_back();
  if (blankAfter) right.erase(0, 1);
  return right + (blankBefore ? " " : "") + ">" + (blankAfter ? " " : "") + left;
}

std::optional<std::string> TurnHalfCellPotential(std::string_view potential) {
  std::string text = WithoutBlanks(Cut(potential, kTurnReadLength));
  if (text.empty()) return text;
  const std::optional<double> value = ParseNumberField(text);
  if (!value) return std::nullopt;
  // Any zero spelling, such as "0.0" or "-0", becomes "0", so "-0" never appears.
  if (*value == 0.0) return std::string("0");
  // The typed digits are kept and only the sign changes: "+1.09" becomes "-1.09", and "-0.34"
  // becomes "0.34".
  if (text[0] == '+' || text[0] == '-') text.erase(0, 1);
  return *value > 0.0 ? "-" + text : text;
}

FormulaRowResult SolveGibbsRow(GibbsRow& row, std::optional<double> potentialValue) {
  using Result = FormulaRowResult;
  RowValues<3> read = ReadRow<3>({&row.potential, &row.minusElectrons, &row.gibbs});
  if (read.refusal) return *read.refusal;
  // The stored sum takes the place of the potential only after all three fields have read cleanly.
  if (potentialValue) read.values[0] = *potentialValue;
  // Exactly one field must be zero or empty.
  if (EmptyCount(read.values) != 1) return Result::kCalculationError;
  const auto [potential, minusElectrons, gibbs] = read.values;
  double result = 0.0;
  std::string* target = nullptr;
  if (potential == 0.0) {
    result = gibbs / (minusElectrons * kFaradayConstant);
    target = &row.potential;
  } else if (minusElectrons == 0.0) {
    result = gibbs / (potential * kFaradayConstant);
    target = &row.minusElectrons;
  } else {
    // With n of -2 and E0 of 0.75, dG = -2 x 96485 x 0.75 = -144727.5.
    result = minusElectrons * kFaradayConstant * potential;
    target = &row.gibbs;
  }
  // Overflow, a subnormal result or zero are refused, and the row stays untouched.
  if (!InRange(result)) return Result::kIllegalNumber;
  *target = FormatG(result);
  return Result::kSolved;
}

FormulaRowResult SolveEquilibriumRow(EquilibriumRow& row) {
  using Result = FormulaRowResult;
  const RowValues<3> read = ReadRow<3>({&row.temperature, &row.minusGibbs, &row.lnK});
  if (read.refusal) return *read.refusal;
  const int empty = EmptyCount(read.values);
  if (empty > 1) return Result::kCalculationError;
  auto [temperature, minusGibbs, lnK] = read.values;
  // Works on a copy so a refusal leaves the row as it was.
  EquilibriumRow solved = row;
  // With no field empty, ln K is the value checked for range.
  double computed = lnK;
  if (temperature == 0.0) {
    computed = temperature = minusGibbs / (lnK * kGasConstant);
    solved.temperature = FormatG(temperature);
  } else if (minusGibbs == 0.0) {
    computed = minusGibbs = temperature * kGasConstant * lnK;
    solved.minusGibbs = FormatG(minusGibbs);
  } else if (lnK == 0.0) {
    // T 298.15 and -dG 10000 give ln K = 10000 / 2478.97, about 4.034, and K about 56.5.
    computed = lnK = minusGibbs / (temperature * kGasConstant);
    solved.lnK = FormatG(lnK);
  }
  // A temperature of 0 K or below is refused even when it was typed rather than computed.
  if (!InRange(computed) || temperature <= 0.0) return Result::kIllegalNumber;
  const std::optional<std::string> k = FormatExpOf(lnK);
  if (!k) return Result::kIllegalNumber;
  solved.k = *k;
  row = solved;
  // With no field empty, the row and K are still stored, yet the calculation error is reported.
  return empty == 1 ? Result::kSolved : Result::kCalculationError;
}

std::optional<std::string> FormatExpOf(double lnK) {
  const double k = std::exp(lnK);
  // K is formatted directly when it is a normal double, or exactly 1 for ln K 0; an underflow to a
  // subnormal goes the log10 route.
  if (std::isfinite(k) && (k >= DBL_MIN || lnK == 0.0)) return FormatG(k);
  // Beyond double range: mantissa and exponent from log10 K.
  const double log10K = lnK / std::log(10.0);
  // Written as a negated comparison so that a NaN is refused too.
  if (!(std::fabs(log10K) <= kLargestKExponent)) return std::nullopt;
  double exponent = std::floor(log10K);
  std::string mantissa = FormatG(std::pow(10.0, log10K - exponent));
  // Rounding to six digits can give "10"; that becomes "1" with the exponent raised by one.
  if (mantissa == "10") {
    mantissa = "1";
    exponent += 1.0;
  }
  const long long power = static_cast<long long>(exponent);
  // The exponent has at least two digits, for example "E+05".
  return mantissa + (power < 0 ? "E-" : "E+") + FormatPrintf("%02lld", power < 0 ? -power : power);
}

std::string CalculationErrorMessage() {
  // Norwegian only for kLanguageNorwegian; every other code gets English.
  if (LanguageCode == kLanguageNorwegian)
    return "BEREGNINGSFEIL\n\nTo av feltene må inneholde tall.\nDet tredje feltet skal være tomt.\n"_cp;
  return "CALCULATION ERROR\n\nTwo of the fields must contain numeric data. \nThe third field must be empty.\n";
}

int FlipOptionBit(int flags, int bit) {
  // Out-of-range flags are returned as they are, so a flip never moves them into range.
  if (flags < 0 || flags > 3) return flags;
  return flags ^ bit;
}

int ValidOptionFlags(int flags) { return flags < 0 || flags > 3 ? 0 : flags; }
