/*
 * Finds where a number literal ends in expression text and converts it to a double, for both the
 * syntax check and the scanner.
 */
#include "chemcore/expression_lexis.h"

#include <charconv>
#include <system_error>

#include "base/numbers.h"

std::size_t NumberLiteralEnd(std::string_view text, std::size_t start) {
  const auto at = [text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  bool afterExponentMark = false;
  std::size_t i = start;
  while (i < text.size()) {
    const char c = text[i];
    if (IsExpressionDigit(c) || c == '.') {
      afterExponentMark = false;
    } else if (afterExponentMark && (c == '+' || c == '-') && IsExpressionDigit(at(i + 1))) {
      afterExponentMark = false;
    } else if (c == 'e' && (at(i + 1) == '+' || at(i + 1) == '-' || IsExpressionDigit(at(i + 1)))) {
      afterExponentMark = true;
    } else {
      break;
    }
    ++i;
  }
  return i;
}

double NumberLiteralValue(std::string_view text) {
  double value = 0;
  // from_chars reads the longest valid prefix and ignores the rest.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return StrToD(text);  // gives the infinity or 0
  return error == std::errc() ? value : 0.0;
}
