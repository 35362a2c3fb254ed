// Shorter exponents in numbers formatted with "%g" or "%G".
#pragma once

#include <string>

// Drops the "+" of the exponent and up to two leading zeros of its digits, keeping the last digit:
// 1.5E+003 -> 1.5E3, 2.5e-005 -> 2.5e-5, 1e+06 -> 1e6. A text of 39 or more characters is left as it is
// and gives 1; otherwise the result is 0.
int TidyExponent(std::string& text);
