// Character classes and number literals shared by the expression syntax check and scanner.
#pragma once

#include <cstddef>
#include <string_view>

// c is one of the characters of set.
constexpr bool IsOneOf(char c, std::string_view set) {
  for (char member : set)
    if (member == c) return true;
  return false;
}

inline bool IsExpressionDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsExpressionLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The binary operators; "-" and "+" also serve as signs.
inline bool IsExpressionOperator(char c) { return IsOneOf(c, "+*-/^%"); }

// End of the number literal that starts at text[start] (a digit or a point): digits and points, and an
// "e" followed by a sign or digit, with the sign only when a digit follows. "1.5e-3" and "2e5" are one
// literal each, "2e" is the literal "2", "1.2.3" is one literal.
std::size_t NumberLiteralEnd(std::string_view text, std::size_t start);

// The value a decimal conversion reads from the start of text ("1.2.3" gives 1.2, "." gives 0); beyond
// the range of double it is infinite or 0.
double NumberLiteralValue(std::string_view text);
