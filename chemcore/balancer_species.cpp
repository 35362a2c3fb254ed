#include "chemcore/balancer_species.h"

#include <array>
#include <cfloat>

#include "chemcore/element_tables.h"
#include "chemcore/error_texts.h"
#include "chemcore/formula_parser.h"
#include "chemcore/formula_syntax.h"

namespace {

constexpr ErrorTextCode kErrorEmptySpecies = 14;
constexpr ErrorTextCode kErrorBadFormula = 15;
constexpr ErrorTextCode kErrorLongSpecies = 16;
constexpr ErrorTextCode kErrorSpeciesLimit = 17;
constexpr ErrorTextCode kErrorElementOnOneSide = 26;

constexpr std::size_t kSpeciesTextLimit = 40;   // refused from this length on
constexpr std::size_t kParsedSpeciesLimit = 30;  // longest species that is balanced

bool StartsWithNumber(std::string_view text) { return IsDigitOrPointChar(CharAt(text, 0)); }

// The species text after its amount part ("2gH,C3H8" shows as "C3H8"); a text that then begins with a number is
// put in brackets so that a coefficient can stand in front of it.
std::string DisplayText(const std::string& parseText, bool& marked) {
  std::size_t marker = std::string::npos;
  for (std::size_t i = 1; i < parseText.size(); ++i) {
    const char c = parseText[i];
    if (((c == 'm' || c == 'g') && !IsCapitalChar(parseText[i - 1])) || c == ',') marker = i;
  }
  std::string display = parseText;
  if (marker != std::string::npos) {
    display = parseText.substr(marker + 1);
    marked = true;
  }
  if (StartsWithNumber(display)) display = "(" + display + ")";
  return display;
}

// Parses one species; false (with the error reported) when it does not parse or is too long to balance.
bool ParseSpecies(BalanceSpecies& species, std::uint8_t mode, FormulaCounts& counts, IsotopeFlags& flags) {
  std::string text = species.parseText;
  FormulaResultKind kind = kKindPlain;
  float charge = kRequestElectronCount;
  float value = 0.0f;
  const float result = ParseFormula(counts, mode, text, flags, 1, 2, kind, charge, value);
  if (!(result > 0.0f)) {
    FormatErrorText(kErrorBadFormula, species.parseText);
    if (species.parseText.empty()) FormatErrorText(kErrorEmptySpecies, "");
    return false;
  }
  if (species.parseText.size() > kParsedSpeciesLimit) {
    FormatErrorText(kErrorLongSpecies, species.parseText.substr(0, 15) + ".....");
    return false;
  }
  species.electrons = species.firstSide ? charge : -charge;
  species.kind = kind > kKindElementAmount ? kind - kKindPrefixOffset : kind;
  if (species.kind == kKindPlain) {
    species.molarQuantity = result / value;
    species.amount = value;
    species.massValue = result;
  } else {
    species.molarQuantity = value / result;
    species.amount = result;
    species.massValue = value;
  }
  for (int column = 0; column < kElementCount; ++column) {
    float count = counts[kPlainAtomRow][column];
    if (flags[column] == 1)
      for (int slot = 0; slot < kIsotopeSlotCount; ++slot) count += counts[slot][column];
    if (count != 0.0f) species.elements.push_back({column, count});
  }
  return true;
}

}  // namespace

BalanceStatus PrepareSpecies(const std::string& equation, const EquationSplit& split, std::uint8_t mode,
                             EquationSpecies& prepared) {
  const int total = split.leftCount + split.rightCount;
  prepared = EquationSpecies();
  prepared.reversed = split.rightCount < split.leftCount;
  const int firstSideCount = prepared.reversed ? split.rightCount : split.leftCount;
  for (int k = 0; k < total; ++k) {
    const int written = prepared.reversed ? total - 1 - k : k;
    const std::size_t start = split.starts[written];
    const std::size_t end = equation.find(' ', start);
    BalanceSpecies species;
    species.parseText = equation.substr(start, end == std::string::npos ? std::string::npos : end - start);
    species.phaseTag = split.phaseTags[written];
    species.reactant = written < split.leftCount;
    species.firstSide = k < firstSideCount;
    if (species.parseText.size() >= kSpeciesTextLimit) {
      FormatErrorText(kErrorSpeciesLimit, "40");
      return kSpeciesTextTooLong;
    }
    prepared.species.push_back(std::move(species));
  }

  bool leadingNumber = false;
  for (const BalanceSpecies& species : prepared.species)
    leadingNumber = leadingNumber || StartsWithNumber(species.parseText);

  FormulaCounts counts;
  IsotopeFlags flags;
  std::array<float, kElementCount> firstSideTotals{};
  std::array<float, kElementCount> secondSideTotals{};
  std::array<bool, kElementCount> met{};
  for (int k = 0; k < total; ++k) {
    BalanceSpecies& species = prepared.species[k];
    species.displayText = DisplayText(species.parseText, prepared.amountMarker);
    if (!ParseSpecies(species, mode, counts, flags)) return kEquationError;
    if (leadingNumber && !StartsWithNumber(species.parseText)) species.amount = FLT_MAX;
    if (species.amount < prepared.species[prepared.reference].amount) prepared.reference = k;
    for (const ElementCount& element : species.elements) {
      (species.firstSide ? firstSideTotals : secondSideTotals)[element.column] += element.count;
      if (!met[element.column]) prepared.elementList.push_back(element.column);
      met[element.column] = true;
    }
  }

  BalanceStatus status = kBalanced;
  for (int column = 0; column < kElementCount; ++column) {
    const bool onFirst = firstSideTotals[column] != 0.0f;
    const bool onSecond = secondSideTotals[column] != 0.0f;
    if (onFirst == onSecond) continue;
    status = onFirst ? kElementOnlyOnFirstSide : kElementOnlyOnSecondSide;
    FormatErrorText(kErrorElementOnOneSide, ElementTable[column].symbol);
  }
  return status;
}
