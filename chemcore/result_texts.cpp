#include "chemcore/result_texts.h"

#include <cmath>

#include "base/numbers.h"
#include "chemcore/element_tables.h"
#include "chemcore/formula_mass.h"
#include "chemcore/language.h"

namespace {

struct AmountLineText {
  FormulaResultKind kind;
  const char* english;
  const char* norwegian;
  const char* unit;
  bool withAmount;  // the value first, then "  Amount(n) = " and the result
};

constexpr AmountLineText kAmountLines[] = {
    {0, "Formula mass = ", "Formelmasse = ", "g/mol", false},
    {1, "Amount(n) = ", "Mengde(n) = ", "mol", false},
    {2, "Formula mass = ", "Formelmasse = ", "g/mol", true},
    {3, "Mass = ", "Masse = ", "g", false},
    {4, "Amount(n) = ", "Mengde(n) = ", "mol", false},
    {5, "Mass = ", "Masse = ", "g", true},
};

std::string FormatFloat(const char* format, double number) { return FormatPrintf(format, number); }

// A column value followed by two tabs when its text is shorter than 8 characters, else one.
void AppendColumn(std::string& text, const std::string& value) {
  text += value;
  text += value.size() < 8 ? "\t\t" : "\t";
}

// Count text of the compact formula: whole counts as integers (1 left out) unless "%G" is shorter.
std::string CompactCount(float count) {
  const std::string general = FormatFloat("%G", count);
  if (count <= 0.0f || std::floor(count) != count || count >= 1e15f) return general;
  if (count == 1.0f) return "";
  const std::string whole = FormatPrintf("%ld", static_cast<long>(count));
  return whole.size() > general.size() ? general : whole;
}

struct CompositionRow {
  std::string name;
  float count;
  float atomMass;
};

template <typename Visit>
void ForEachRow(const FormulaCounts& counts, const IsotopeFlags& isotopeFlags, Visit visit) {
  for (int column = 0; column < kElementCount; ++column) {
    const ElementRecord& element = ElementTable[column];
    if (counts[kPlainAtomRow][column] != 0.0f)
      visit(CompositionRow{element.symbol, counts[kPlainAtomRow][column], element.atomicWeight});
    if (isotopeFlags[column] != 1) continue;
    const IsotopeRecord& isotopes = IsotopeTable[column];
    for (int slot = 0; slot < kIsotopeSlotCount; ++slot) {
      if (counts[slot][column] == 0.0f) continue;
      const std::string name =
          std::string(element.symbol) + "[" + FormatPrintf("%d", IsotopeMassNumber(isotopes, slot)) + "]";
      visit(CompositionRow{name, counts[slot][column], isotopes.mass[slot]});
    }
  }
}

}  // namespace

int FormatAmountLine(FormulaResultKind kind, float value, float result, std::string& text) {
  text.clear();
  const bool english = LanguageCode == kLanguageEnglish;
  for (const AmountLineText& line : kAmountLines) {
    if (line.kind != kind) continue;
    text = english ? line.english : line.norwegian;
    text += FormatFloat("%G", line.withAmount ? value : result);
    text += line.unit;
    if (line.withAmount) {
      text += english ? "  Amount(n) = " : "  Mengde(n) = ";
      text += FormatFloat("%G", result);
      text += "mol";
    }
  }
  return 0;
}

std::string& FormatComposition(const FormulaCounts& counts, std::string& text, const IsotopeFlags& isotopeFlags,
                               std::uint8_t mode) {
  text.clear();
  if (mode == kCompactFormula) {
    ForEachRow(counts, isotopeFlags,
               [&text](const CompositionRow& row) { text += row.name + CompactCount(row.count); });
    return text;
  }
  const double total = AtomMassSum(counts);  // in double, so a one-element formula is exactly 100 %
  ForEachRow(counts, isotopeFlags, [&text, total](const CompositionRow& row) {
    text += row.name;
    text += '\t';
    AppendColumn(text, FormatFloat("%G", row.count));
    AppendColumn(text, FormatFloat("%G", static_cast<double>(row.count) * row.atomMass));
    text += FormatFloat("%f", static_cast<double>(row.atomMass) * 100.0 * row.count / total);
    text += " \n";
  });
  return text;
}
