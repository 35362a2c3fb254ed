/*
 * Reads an amount written right after the opening bracket of the working text, at index 1, and
 * erases it so the formula follows the bracket directly. A number followed by m is mol and one
 * followed by g is grams. A text holding a comma names an element, D or an isotope after the
 * number, and a given mass is then converted to mol of those atoms with the isotope mass or atomic
 * weight. A number followed by anything else is a multiplier and stays in the text.
 */
#include "chemcore/formula_amount.h"

#include <algorithm>

#include "chemcore/element_tables.h"
#include "chemcore/formula_syntax.h"

namespace {

constexpr int kHydrogenColumn = 0;
constexpr int kDeuteriumSlot = 1;

float IsotopeMass(int column, int slot) { return IsotopeTable[column].mass[slot]; }

// The element part after the number of an element-specific amount: symbol, optional count, optional isotope
// mark with its count. Converts a given mass to mol of the named atoms. Returns where the part ends.
std::size_t ReadElementPart(std::string& work, std::size_t i, bool massGiven, FormulaAmount& amount,
                            FormulaErrors& errors) {
  bool converted = false;
  bool deuterium = false;
  // Converting clears givenMass, so it stays non-zero only while no mass was found to divide by.
  const auto convert = [&](float atomMass) {
    amount.amount = amount.givenMass / atomMass;
    amount.givenMass = 0.0f;
    converted = true;
  };
  const auto readCount = [&] {
    if (!IsDigitOrPointChar(CharAt(work, i))) return;
    float count = 0.0f;
    if (!ReadFormulaNumber(work, i, count)) {
      errors.Raise(kFormulaCharacterCombination);
      return;
    }
    // A count multiplies a mol amount, so "2mO2," gives 4, but it is ignored for a mass, which
    // already gives grams of the element.
    if (!massGiven) amount.amount *= count;
  };

  if (IsCapitalChar(CharAt(work, i))) {
    const std::string_view symbol = SymbolAt(work, i);
    i += symbol.size();
    // D takes hydrogen's column with the deuterium slot and is converted at once with that
    // isotope's mass.
    if (symbol == "D") {
      deuterium = true;
      amount.column = kHydrogenColumn;
      amount.slot = kDeuteriumSlot;
      if (massGiven) convert(IsotopeMass(kHydrogenColumn, kDeuteriumSlot));
    } else {
      amount.column = FindElementColumn(symbol);
    }
  }
  readCount();
  if (IsOpenBracketChar(CharAt(work, i)) && IsDigitChar(CharAt(work, i + 1))) {
    ++i;
    const long massNumber = ReadMassNumber(work, i);
    if (IsCloseBracketChar(CharAt(work, i))) {
      ++i;
    } else {
      errors.Raise(kFormulaIllegalSymbol);
    }
    // No slot is searched for D or an unrecognised element; a mass number that matches no slot
    // raises the unknown-isotope error.
    const int slot = deuterium || amount.column < 0 ? -1 : FindIsotopeSlot(amount.column, massNumber);
    if (slot >= 0) {
      amount.slot = slot;
      if (massGiven) convert(IsotopeMass(amount.column, slot));
    } else if (deuterium || amount.column >= 0) {
      errors.Raise(kFormulaUnknownIsotope);
    }
    readCount();
  } else if (massGiven && !converted && amount.column >= 0) {
    convert(ElementTable[amount.column].atomicWeight);
  }
  return i;
}

}  // namespace

FormulaAmount TakeFormulaAmount(std::string& work, FormulaErrors& errors) {
  FormulaAmount amount;
  amount.elementSpecific = work.find(',') != std::string::npos;
  // A comma with no number in front, as in "(S,...)", becomes "(1mS,...)": one mol of the element.
  if (amount.elementSpecific && !IsDigitOrPointChar(CharAt(work, 1))) work.insert(1, "1m");

  const bool startsWithNumber =
      IsDigitChar(CharAt(work, 1)) || (CharAt(work, 1) == '.' && IsDigitChar(CharAt(work, 2)));
  if (!startsWithNumber) return amount;

  std::size_t i = 1;
  float number = 0.0f;
  if (!ReadFormulaNumber(work, i, number)) {
    errors.Raise(kFormulaCharacterCombination);
    return amount;
  }
  const char unit = CharAt(work, i);
  if (unit == 'g') {
    amount.givenMass = number;
    // A zero mass sets amount 0 at once, since a plain formula's mass is not converted here.
    if (number == 0.0f) amount.amount = 0.0f;
  } else if (unit == 'm' || (amount.elementSpecific && IsCapitalChar(unit))) {
    amount.amount = number;
  } else {
    return amount;  // a leading multiplier, not a prefix
  }
  amount.prefix = true;
  if (unit == 'm' || unit == 'g') ++i;
  // The +1 steps over the comma after the element part.
  if (amount.elementSpecific) i = ReadElementPart(work, i, unit == 'g', amount, errors) + 1;
  // Erases characters 1 to i-1 and never the last one: "(2gS,H2SO4)" reaches i = 5 and becomes
  // "(H2SO4)".
  work.erase(1, std::min(i, work.size() - 1) - 1);
  return amount;
}
