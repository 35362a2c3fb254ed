// Field texts that show nothing although they are not empty: each Windows-1252 byte that draws no mark (the
// non-breaking space, DEL, the soft hyphen, the five unassigned bytes), and mixes of them with blanks, tabs and
// control characters. A name or key made of them is no name.
#pragma once

#include <string>
#include <vector>

inline const std::vector<std::string> kBlankLookingTexts = {
    "\xA0", "\x7F", "\xAD", "\x81", "\x8D", "\x8F", "\x90", "\x9D", "\x01\x1F", " \xA0\t\xA0 ",
    "\t\x7F\xAD\x1F\x81\x8D\x8F\x90\x9D \xA0\x02",
};

// The same bytes beside a visible character: names and keys stored as typed.
inline const std::vector<std::string> kShowingTexts = {"\xA0X", "X\xAD", "\x7FY\x7F", "\x81\x8D\x8F\x90\x9DZ"};
