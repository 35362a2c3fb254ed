// Locale-free number conversion. Input is decimal only: an optional sign, digits with an optional '.',
// an optional exponent. "inf", "nan" and hexadecimal are not numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Like strtod: skips leading white space and converts the longest decimal prefix. *consumed gets the
// number of characters used (0 when there is no number; the result is then 0). Overflow gives +-HUGE_VAL.
double StrToD(std::string_view text, std::size_t* consumed = nullptr);

// Like strtol in base 10, saturating at the limits of long instead of overflowing.
long StrToL(std::string_view text, std::size_t* consumed = nullptr);

// atof/atoi: the leading number of the text, 0 when there is none. AtoI saturates at the int limits.
double AtoF(std::string_view text);
int AtoI(std::string_view text);

// The exponent of the leading number goes on with a point ("1e5.5"). An exponent is whole, so such a text
// holds no number, though a prefix conversion would take "1e5" from it.
bool ExponentRunsIntoPoint(std::string_view text);

// The whole text (blanks around it allowed) must be one number; a non-finite value is no number.
std::optional<double> ParseDouble(std::string_view text);
// The whole text must be one integer; values beyond the int range saturate.
std::optional<int> ParseInt(std::string_view text);

// printf formatting in the "C" locale, whatever the process locale is.
std::string FormatPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "%G" with the C library's exponent form (two-digit minimum).
std::string FormatG(double value);
// "%f" of the value when that text reads back as the value; otherwise "%G" with the fewest digits that do
// ("4E-07", not "0.000000").
std::string FormatFixedReadingBack(double value);
