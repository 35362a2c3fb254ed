/*
 * Helpers for the text of edit fields: cutting it to a length, dropping characters of code 32 and
 * below, testing for a visible one, and validating it as a number through ParseNumber.
 */
#include "chemcore/field_text.h"

#include "chemcore/number_parser.h"

namespace {

// The unsigned cast keeps bytes above 127 from reading as negative and counting as control
// characters.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

// substr clamps, so a text shorter than length comes back whole.
std::string ReadField(std::string_view text, std::size_t length) { return std::string(text.substr(0, length)); }

std::string RemoveBlanksAndControls(std::string_view text) {
  std::string result;
  for (const char c : text)
    if (!IsBlankOrControl(c)) result += c;
  return result;
}

bool HasVisibleCharacter(std::string_view text, std::size_t length) {
  for (const char c : text.substr(0, length))
    if (!IsBlankOrControl(c)) return true;
  return false;
}

std::optional<double> ParseNumberField(std::string_view text) {
  std::string number(text), cleaned;
  char next = 0;
  NumberTypeClass typeClass = 1;
  int position = 0;
  double value = 0.0;
  // Of the outputs only value is kept; any result other than kNumberValid gives nullopt.
  if (ParseNumber(number, cleaned, kNumberWholeText, kNumberDoubleLimits, next, typeClass, position, value) !=
      kNumberValid)
    return std::nullopt;
  return value;
}
