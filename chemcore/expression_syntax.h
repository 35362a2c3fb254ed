// Syntax check of a normalised expression text, run before anything is parsed.
#pragma once

#include <string_view>

// Returns 0, or the code of the check that decided: 12 a character or name out of place, a trailing "-" or
// "^", a stray point; 13 two operators in a row; 14 unbalanced brackets; 15 a number
// literal of 20 or more characters; 16 a run of 14 characters without operator or digit; 17 a missing
// operator before "(". Names allowed: x, y (when yAllowed), e, pi and the function names before "(".
int CheckExpressionSyntax(std::string_view text, bool yAllowed);
