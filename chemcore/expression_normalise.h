// Normal form of an expression text before it is checked and parsed.
#pragma once

#include <string>

// In place: A-Z to lower case, blanks and tabs removed, "0" put before a leading "-" and before a "-"
// that directly follows "(" (so -3^2 is 0-3^2), and every run of two or more signs from "+-" replaced by
// "-" when it holds an odd number of minus signs, else "+".
void NormaliseExpressionText(std::string& text);
