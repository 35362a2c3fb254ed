#include "chemcore/number_parser.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/numbers.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDigitOrPoint(char c) { return IsDigit(c) || c == '.'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsExponentMarker(char c) { return c == 'e' || c == 'E'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char CharAt(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

struct NumberScan {
  std::string accepted;  // every accepted character, kept after a malformed stop
  std::size_t end = 0;   // position after the last character examined
  bool malformed = false;
  bool nonzeroDigit = false;
  bool exponent = false;
  bool exponentPoint = false;  // a point after the exponent marker: the exponent is no whole number
  int points = 0;
};

// One pass over the characters from `start`; i counts the characters examined so far.
NumberScan ScanNumber(std::string_view text, std::size_t start, bool wholeText) {
  NumberScan scan;
  std::size_t p = start;
  for (std::size_t i = 0; p < text.size() && scan.points < 2; ++i) {
    const char x = text[p];
    const char prev = i > 0 ? text[p - 1] : '\0';
    const char next = CharAt(text, p + 1);
    const char next2 = CharAt(text, p + 2);
    const char prev2 = i > 1 ? text[p - 2] : '\0';
    const bool anyAccepted = !scan.accepted.empty();
    ++p;

    const bool terminator = (IsSign(x) && anyAccepted && !IsExponentMarker(prev)) ||
                            (IsExponentMarker(x) && scan.exponent) ||
                            (!IsExponentMarker(x) && !IsSign(x) && !IsDigitOrPoint(x));
    if (!wholeText && terminator) break;

    if (IsDigit(x) && x != '0') scan.nonzeroDigit = true;
    if (x == '.') ++scan.points;

    const bool malformed = (IsSign(x) && IsSign(next)) || (i > 0 && IsDigitOrPoint(x) && IsSign(next)) ||
                           (!anyAccepted && IsSign(x) && !IsDigitOrPoint(next)) ||
                           (wholeText && i > 0 && IsSign(x) && !IsExponentMarker(prev));
    if (malformed) {
      scan.malformed = true;
      break;
    }
    if (x == '.' && scan.exponent) {
      scan.exponentPoint = true;
      break;
    }

    const bool acceptedCharacter = (IsSign(x) && next == '.' && IsDigit(next2)) || (IsSign(x) && IsDigit(next)) ||
                                   IsDigit(x) || (x == '.' && i > 0 && IsDigit(prev)) || (x == '.' && IsDigit(next));
    const bool acceptedExponent =
        !scan.exponent && IsExponentMarker(x) &&
        ((i > 1 && IsDigit(prev2) && prev == '.' && (IsDigit(next) || (IsSign(next) && IsDigit(next2)))) ||
         (i > 0 && IsDigit(prev) && (IsDigit(next) || (IsSign(next) && IsDigit(next2)))));
    if (acceptedExponent) scan.exponent = true;
    if (!acceptedCharacter && !acceptedExponent) break;
    scan.accepted += x;
  }
  scan.end = p;
  return scan;
}

// Exponent digits beyond 4, or exponent plus mantissa length beyond the type's, or more than 34 characters.
bool OutOfRange(std::string_view cleaned, std::uint8_t limits) {
  if (limits != kNumberFloatLimits && limits != kNumberDoubleLimits) return false;
  const std::size_t marker = cleaned.find_first_of("eE");
  int exponentDigits = 0;
  long exponent = 0;
  if (marker != std::string_view::npos) {
    std::size_t i = marker + 1;
    if (i < cleaned.size() && IsSign(cleaned[i])) ++i;
    for (; i < cleaned.size() && IsDigit(cleaned[i]) && exponentDigits < 9; ++i, ++exponentDigits)
      exponent = exponent * 10 + (cleaned[i] - '0');
  }
  if (exponentDigits > 4) return true;
  const long mantissaLength = marker == std::string_view::npos ? 0 : static_cast<long>(marker);
  const long limit = limits == kNumberFloatLimits ? 37 : 307;
  return exponent + mantissaLength > limit || cleaned.size() > 34;
}

struct TypeRange {
  NumberTypeClass typeClass;
  double low;
  double high;
};

constexpr TypeRange kTypeRanges[] = {
    {10, 0, 255},
    {9, -128, 127},
    {8, 0, 65535},
    {7, -32768, 32767},
    {6, 0, 4294967295.0},
    {5, -2147483648.0, 2147483647.0},
    {2, 1.175494351E-38, 3.402823466E+38},
    {1, 2.225073858507202E-308, 1.797693134862315E+308},
};

}  // namespace

NumberParseCode ParseNumber(std::string& text, std::string& cleaned, std::uint8_t mode, std::uint8_t limits,
                            char& next, NumberTypeClass& typeClass, int& position, double& value) {
  const bool wholeText = mode != kNumberContinue;
  std::size_t start = 0;
  if (wholeText) {
    std::erase(text, ' ');
  } else {
    start = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(text.size())));
  }
  const std::size_t lengthBefore = text.size();

  const NumberScan scan = ScanNumber(text, start, wholeText);
  cleaned = scan.malformed ? std::string() : scan.accepted;
  next = CharAt(text, start + scan.accepted.size());

  NumberParseCode code = kNumberValid;
  if (cleaned.empty()) code = kNumberInvalid;
  if (wholeText && text.size() != cleaned.size()) code = kNumberInvalid;
  if (scan.exponentPoint) code = kNumberInvalid;
  if (scan.points > 1) code = kNumberTwoPoints;
  const double number = cleaned.empty() ? 0.0 : AtoF(cleaned);
  if (scan.nonzeroDigit && number == 0.0) code = kNumberZeroValue;
  if (!scan.accepted.empty()) {
    const char last = scan.malformed && scan.accepted.size() == 1 ? '\0' : scan.accepted.back();
    if (!IsDigitOrPoint(last)) code = kNumberInvalid;
  }
  position = static_cast<int>(scan.end);
  if (code == kNumberValid && OutOfRange(cleaned, limits)) code = kNumberOutOfRange;
  if (code == kNumberValid) {
    value = number;
    if (!std::isfinite(value)) {
      code = kNumberOutOfRange;
    } else if (std::floor(value) == value) {
      for (const TypeRange& range : kTypeRanges) {
        if (value >= range.low && value <= range.high) {
          typeClass = range.typeClass;
          break;
        }
      }
    }
  }
  if (wholeText && lengthBefore > 0 && cleaned.empty()) code = kNumberNothingAccepted;
  if (code != kNumberValid) value = 0.0;
  return code;
}

NumberRangeCode CheckNumberRange(std::string_view text, float minimum, float maximum) {
  std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
  int points = 0;
  bool invalid = false;
  for (; i < text.size(); ++i) {
    if (text[i] == '.') {
      ++points;
    } else if (!IsDigit(text[i])) {
      invalid = true;
      break;
    }
  }
  NumberRangeCode code = kRangeIllegalCharacter;
  if (!invalid) {
    const double number = AtoF(text);
    code = std::floor(number) != number ? kRangeFractional : kRangeWhole;
    const bool outside = !std::isfinite(number) || number < minimum || number > maximum;
    if (outside && (minimum != maximum || !std::isfinite(number))) code = kRangeOutside;
  }
  if (text == "?") code = kRangeQuery;
  if (!text.empty() && IsLetter(text[0])) code = kRangeLetterFirst;
  if (text.empty()) code = kRangeEmpty;
  if (points > 1) code = kRangeTwoPoints;
  return code;
}
