// The number of print points in X direction that the print-options dialog edits (0 means automatic).
#pragma once

#include <string>
#include <string_view>

// The leading whole number of the first 47 characters, saturating; 0 for none or for 0 and below.
int PrintPointsFromText(std::string_view text);

// "%d" above 0, otherwise "Automatisk".
std::string PrintPointsText(int points);
