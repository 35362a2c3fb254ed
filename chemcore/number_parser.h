// Validation of numeric text: a decimal number with optional sign, point and exponent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Result of ParseNumber: 0 valid, otherwise one of the failure codes below.
using NumberParseCode = std::uint8_t;
inline constexpr NumberParseCode kNumberValid = 0;
inline constexpr NumberParseCode kNumberOutOfRange = 6;
inline constexpr NumberParseCode kNumberTwoPoints = 10;
inline constexpr NumberParseCode kNumberZeroValue = 11;  // nonzero digits but the value is 0
inline constexpr NumberParseCode kNumberInvalid = 12;
inline constexpr NumberParseCode kNumberNothingAccepted = 13;

inline constexpr std::uint8_t kNumberWholeText = 0;
inline constexpr std::uint8_t kNumberContinue = 1;

inline constexpr std::uint8_t kNumberFloatLimits = 0;
inline constexpr std::uint8_t kNumberDoubleLimits = 1;

// Smallest integer or floating type holding a whole value: 10 uint8, 9 int8, 8 uint16, 7 int16, 6 uint32,
// 5 int32, 2 float, 1 double. Callers pass 1; it is changed only for a valid whole value.
using NumberTypeClass = std::uint8_t;

// Reads a number from `text`. Whole-text mode (0): blanks are first removed from `text` in place and the
// whole text must be the number. Continue mode (1): reading starts at `position` and stops where the number
// ends. `cleaned` receives the accepted characters, `next` the character after them, `position` the place
// after the last character examined, `value` the number on success (else 0.0). `limits` 0 checks float range,
// 1 double range, anything else no range. An exponent is whole: a point in it gives 12 in both modes (10 when
// it is the second point).
NumberParseCode ParseNumber(std::string& text, std::string& cleaned, std::uint8_t mode, std::uint8_t limits,
                            char& next, NumberTypeClass& typeClass, int& position, double& value);

// Result of CheckNumberRange.
using NumberRangeCode = std::uint8_t;
inline constexpr NumberRangeCode kRangeWhole = 0;
inline constexpr NumberRangeCode kRangeFractional = 1;
inline constexpr NumberRangeCode kRangeIllegalCharacter = 2;
inline constexpr NumberRangeCode kRangeOutside = 3;
inline constexpr NumberRangeCode kRangeQuery = 4;
inline constexpr NumberRangeCode kRangeLetterFirst = 5;
inline constexpr NumberRangeCode kRangeEmpty = 6;
inline constexpr NumberRangeCode kRangeTwoPoints = 7;

// Checks a plain decimal text (optional leading '-', digits, one point) against [minimum, maximum];
// equal bounds mean no range test.
NumberRangeCode CheckNumberRange(std::string_view text, float minimum, float maximum);
