// Pieces of the assignment report's lines.
#pragma once

#include <string>
#include <string_view>

// "%G" of the value padded with blanks to 10 characters; a longer text is followed by 10 blanks.
std::string MassColumn(double mass);
// "%G" of the value padded with blanks to 5 characters; a longer text is left as it is.
std::string ShiftColumn(float value);
// Tabs that line up the column after a formula: (29 - length) / 8 of them, or 3 after a longer text.
std::string TabsAfter(std::string_view formula);
// "(hits/bands)" with hits above bands shown as bands.
std::string HitCount(int hits, int bands);
