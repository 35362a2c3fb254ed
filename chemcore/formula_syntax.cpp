/*
 * Symbol lookup and number reading over formula text. Element symbols are found through a 26-by-27
 * table of columns, built from ElementTable on first use and indexed by capital and optional small
 * letter. Isotope slots are found by scanning an element's isotope record. CharAt returns '\0'
 * past the end, which lets the scanners read ahead without their own bounds checks.
 */
#include "chemcore/formula_syntax.h"

#include <array>
#include <climits>
#include <cstdint>

#include "chemcore/element_tables.h"
#include "chemcore/number_parser.h"

namespace {

// Column of every one- and two-letter symbol: [capital][small letter + 1, or 0 for a lone capital].
using SymbolIndex = std::array<std::array<std::int8_t, 27>, 26>;

SymbolIndex BuildSymbolIndex() {
  SymbolIndex index;
  for (auto& row : index) row.fill(-1);
  for (int column = 0; column < kElementCount; ++column) {
    const char* symbol = ElementTable[column].symbol;
    // Each table symbol is read as a capital with at most one small letter.
    index[symbol[0] - 'A'][symbol[1] ? symbol[1] - 'a' + 1 : 0] = static_cast<std::int8_t>(column);
  }
  return index;
}

}  // namespace

int FindElementColumn(std::string_view symbol) {
  // Built once, on the first lookup.
  static const SymbolIndex index = BuildSymbolIndex();
  if (symbol.empty() || symbol.size() > 2 || !IsCapitalChar(symbol[0])) return -1;
  if (symbol.size() == 2 && !IsSmallChar(symbol[1])) return -1;
  return index[symbol[0] - 'A'][symbol.size() == 2 ? symbol[1] - 'a' + 1 : 0];
}

int FindIsotopeSlot(int column, long massNumber) {
  const IsotopeRecord& isotopes = IsotopeTable[column];
  // The scan is bounded by both the record's count and the slot array size.
  for (int slot = 0; slot < isotopes.count && slot < kIsotopeSlotCount; ++slot)
    if (IsotopeMassNumber(isotopes, slot) == massNumber) return slot;
  return -1;
}

std::string_view SymbolAt(std::string_view text, std::size_t i) {
  if (i >= text.size()) return {};
  return text.substr(i, IsSmallChar(CharAt(text, i + 1)) ? 2 : 1);
}

std::size_t NumberSpan(std::string_view text, std::size_t i) {
  std::size_t end = i;
  while (IsDigitOrPointChar(CharAt(text, end))) ++end;
  if (end == i) return 0;
  // 'E' joins the number only when digits follow it: "2E" spans 1, "2E-3" spans 4.
  if (CharAt(text, end) == 'E') {
    std::size_t exponent = end + 1;
    if (IsSignChar(CharAt(text, exponent))) ++exponent;
    if (IsDigitChar(CharAt(text, exponent))) {
      while (IsDigitChar(CharAt(text, exponent))) ++exponent;
      end = exponent;
    }
  }
  return end - i;
}

long ReadMassNumber(std::string_view text, std::size_t& i) {
  long number = 0;
  for (; IsDigitChar(CharAt(text, i)); ++i) {
    const int digit = text[i] - '0';
    // Saturates at LONG_MAX instead of overflowing.
    number = number > (LONG_MAX - digit) / 10 ? LONG_MAX : number * 10 + digit;
  }
  return number;
}

bool ReadFormulaNumber(std::string& text, std::size_t& i, float& value) {
  std::string cleaned;
  char next = '\0';
  NumberTypeClass typeClass = 1;
  int position = static_cast<int>(i);
  double number = 0.0;
  if (ParseNumber(text, cleaned, kNumberContinue, kNumberFloatLimits, next, typeClass, position, number) !=
      kNumberValid)
    return false;
  // i moves by the length of the accepted text ParseNumber returns.
  i += cleaned.size();
  value = static_cast<float>(number);
  return true;
}
