// Windows-1252 text: the program's internal encoding. Conversion to and from UTF-8 happens only at the edges
// (glyphs, keyboard, titles, clipboard); case folding knows the Latin-1 letters.
#pragma once

#include <string>
#include <string_view>

// Unicode code point of a Windows-1252 byte. The five bytes the code page leaves unassigned map to the
// C1 control with the same number, so every byte round-trips.
char32_t Cp1252ToCodePoint(unsigned char byte);

// Windows-1252 byte for a code point, or -1 when the code page has none.
int CodePointToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view text);

// True when `text` draws no mark: it is empty or holds only blanks, control characters, DEL, the non-breaking
// space, the soft hyphen and the five unassigned bytes. A name or key made of them is no name.
bool ShowsNothing1252(std::string_view text);

// Characters the code page cannot hold and malformed UTF-8 become '?'.
std::string Utf8ToCp1252(std::string_view text);

char ToUpper1252(char c);
char ToLower1252(char c);
std::string ToUpper1252(std::string_view text);
std::string ToLower1252(std::string_view text);
bool EqualsIgnoreCase1252(std::string_view a, std::string_view b);
// Negative, zero or positive like strcmp, comparing the lower-case forms byte by byte.
int CompareIgnoreCase1252(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase1252(std::string_view text, std::string_view prefix);
