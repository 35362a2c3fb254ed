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
#include "chemcore/text_words.h"
#include "solution/electro_thermo_numbers_logic.h"
#include "solution/equation_text_logic.h"

namespace {

constexpr std::size_t kLongestCellText = 253;
constexpr int kShownDecimalsMax = 6;
constexpr double kLargestFixedPotential = 1E6;  // where "%G" turns to an exponent
constexpr std::uint8_t kBalancerMode = 2;
constexpr ErrorTextCode kErrorSpeciesRemoved = 53;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string Cut(std::string_view text, std::size_t length) { return std::string(text.substr(0, length)); }

// True when the text holds "e-" whose "e" is not the end of a symbol such as "Fe".
bool HasElectronTerm(const std::string& text) {
  for (std::size_t at = text.find("e-"); at != std::string::npos; at = text.find("e-", at + 1))
    if (at == 0 || !IsLetter(text[at - 1])) return true;
  return false;
}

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
  if (exponent != std::string::npos) decimals -= AtoI(text.substr(exponent + 1));
  return std::clamp(decimals, 0, kShownDecimalsMax);
}

// "%f" of the value, cut after `decimals` digits (the whole-number part alone for 0).
std::string CutDecimals(double value, int decimals) {
  std::string text = FormatPrintf("%f", value);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  return text.substr(0, decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
}

struct RowValue {
  bool valid = true;
  double value = 0.0;  // 0 for an empty field
};

RowValue ReadRowField(const std::string& text) {
  const std::string cleaned = WithoutBlanks(Cut(text, kFormulaRowReadLength));
  if (cleaned.empty()) return {};
  const std::optional<double> value = ParseNumberField(cleaned);
  if (!value) return {false, 0.0};
  return {true, *value};
}

// The values of a row's fields in reading order; nullopt when one is not a number.
template <std::size_t N>
std::optional<std::array<double, N>> ReadRow(const std::array<const std::string*, N>& fields) {
  std::array<double, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    const RowValue read = ReadRowField(*fields[i]);
    if (!read.valid) return std::nullopt;
    values[i] = read.value;
  }
  return values;
}

template <std::size_t N>
int EmptyCount(const std::array<double, N>& values) {
  return static_cast<int>(std::count(values.begin(), values.end(), 0.0));
}

}  // namespace

std::optional<std::string> SumCellPotentials(std::string_view potential1, std::string_view potential2) {
  const std::string first = WithoutBlanks(Cut(potential1, kCellPotentialReadLength));
  const std::string second = WithoutBlanks(Cut(potential2, kCellPotentialReadLength));
  if (first.empty() && second.empty()) return std::string();
  double sum = 0.0;
  for (const std::string* text : {&first, &second}) {
    if (text->empty()) continue;
    const std::optional<double> value = ParseNumberField(*text);
    if (!value) return std::nullopt;
    sum += *value;
  }
  if (!std::isfinite(sum)) return std::nullopt;
  if (std::fabs(sum) >= kLargestFixedPotential) return FormatG(sum);  // "%f" would spell out binary noise
  return CutDecimals(sum, std::max(DecimalsOf(first), DecimalsOf(second)));
}

CellResult CalculateCell(const HalfCellRows& rows, const CellBalanceOptions& options) {
  std::string first = WithoutBlanks(Cut(rows.equation1, kHalfCellReadLength));
  const std::string second = WithoutBlanks(Cut(rows.equation2, kHalfCellReadLength));
  bool keepElectrons = false;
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
  if (equation.size() > kLongestCellText) {
    result.reaction = "Error: String to big!";
    result.keepPotentialFields = true;
    return result;
  }

  // Balanced once to learn the species and their sides, cleaned by the options, then balanced afresh.
  LastErrorText.clear();
  bool failed = !Balance(equation, options);
  if (!failed) {
    const int flags = ValidOptionFlags(options.flags);
    int lastAnswer = 0;
    if (flags == 2 || flags == 3) lastAnswer = CombineWaterIons(equation);
    if (flags == 1 || flags == 3) lastAnswer = SimplifyEquation(0, equation);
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
  const std::optional<std::string> potential = SumCellPotentials(rows.potential1, rows.potential2);
  if (potential) {
    result.potential = *potential;
  } else {
    result.illegalNumber = true;
  }
  return result;
}

std::optional<std::string> TurnHalfCellEquation(std::string_view equation) {
  const std::string text = Cut(equation, kTurnReadLength);
  const std::size_t arrow = text.find('>');
  if (arrow == std::string::npos || text.find('>', arrow + 1) != std::string::npos) return std::nullopt;
  std::string left = text.substr(0, arrow);
  std::string right = text.substr(arrow + 1);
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
  if (*value == 0.0) return std::string("0");
  if (text[0] == '+' || text[0] == '-') text.erase(0, 1);
  return *value > 0.0 ? "-" + text : text;
}

bool SolveGibbsRow(GibbsRow& row) {
  const auto values = ReadRow<3>({&row.potential, &row.minusElectrons, &row.gibbs});
  if (!values || EmptyCount(*values) != 1) return false;
  const auto [potential, minusElectrons, gibbs] = *values;
  double result = 0.0;
  std::string* target = nullptr;
  if (potential == 0.0) {
    result = gibbs / (minusElectrons * kFaradayConstant);
    target = &row.potential;
  } else if (minusElectrons == 0.0) {
    result = gibbs / (potential * kFaradayConstant);
    target = &row.minusElectrons;
  } else {
    result = minusElectrons * kFaradayConstant * potential;
    target = &row.gibbs;
  }
  if (!std::isfinite(result)) return false;
  *target = FormatG(result);
  return true;
}

EquilibriumRowResult SolveEquilibriumRow(EquilibriumRow& row) {
  using Result = EquilibriumRowResult;
  const auto values = ReadRow<3>({&row.temperature, &row.minusGibbs, &row.lnK});
  if (!values) return Result::kCalculationError;
  const int empty = EmptyCount(*values);
  if (empty > 1) return Result::kCalculationError;
  auto [temperature, minusGibbs, lnK] = *values;
  EquilibriumRow solved = row;
  if (temperature == 0.0) {
    temperature = minusGibbs / (lnK * kGasConstant);
    solved.temperature = FormatG(temperature);
    if (!std::isfinite(temperature)) return Result::kCalculationError;
  } else if (minusGibbs == 0.0) {
    minusGibbs = temperature * kGasConstant * lnK;
    solved.minusGibbs = FormatG(minusGibbs);
    if (!std::isfinite(minusGibbs)) return Result::kCalculationError;
  } else if (lnK == 0.0) {
    lnK = minusGibbs / (temperature * kGasConstant);
    solved.lnK = FormatG(lnK);
    if (!std::isfinite(lnK)) return Result::kCalculationError;
  }
  if (temperature <= 0.0) return Result::kIllegalTemperature;
  const std::optional<std::string> k = FormatExpOf(lnK);
  if (!k) return Result::kCalculationError;
  solved.k = *k;
  row = solved;
  return empty == 1 ? Result::kSolved : Result::kCalculationError;
}

std::optional<std::string> FormatExpOf(double lnK) {
  const double k = std::exp(lnK);
  if (std::isfinite(k) && (k >= DBL_MIN || lnK == 0.0)) return FormatG(k);
  // Beyond double range: mantissa and exponent from log10 K.
  const double log10K = lnK / std::log(10.0);
  if (!std::isfinite(log10K) || std::fabs(log10K) > 1e15) return std::nullopt;
  double exponent = std::floor(log10K);
  std::string mantissa = FormatG(std::pow(10.0, log10K - exponent));
  if (mantissa == "10") {
    mantissa = "1";
    exponent += 1.0;
  }
  const long long power = static_cast<long long>(exponent);
  return mantissa + (power < 0 ? "E-" : "E+") + FormatPrintf("%02lld", power < 0 ? -power : power);
}

std::string CalculationErrorMessage() {
  if (LanguageCode == kLanguageNorwegian)
    return "BEREGNINGSFEIL\n\nTo av feltene må inneholde tall.\nDet tredje feltet skal være tomt.\n"_cp;
  return "CALCULATION ERROR\n\nTwo of the fields must contain numeric data. \nThe third field must be empty.\n";
}

int FlipOptionBit(int flags, int bit) {
  if (flags < 0 || flags > 3) return flags;
  return flags ^ bit;
}

int ValidOptionFlags(int flags) { return flags < 0 || flags > 3 ? 0 : flags; }
