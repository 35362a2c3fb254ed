/*
 * Converts between Windows-1252 bytes and Unicode code points or UTF-8, and folds case within the
 * code page. A 32-entry table covers 0x80-0x9F; every other byte equals its code point. Decoding
 * turns each byte into one code point, so any byte string converts; encoding reads UTF-8 strictly
 * and writes '?' for a malformed byte or a character the page lacks. The case-insensitive
 * comparisons lower both sides byte by byte.
 */
#include "base/cp1252.h"

#include <algorithm>
#include <array>

namespace {

// 0x80-0x9F; zero marks the bytes the code page leaves unassigned.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes at most three bytes, enough because its only caller passes code points of the code page,
// all below U+10000.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when malformed.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length;
  char32_t min;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed, so decoding never reads past
  // text.size().
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Rejects overlong forms, values past U+10FFFF and surrogates: C0 80 builds cp 0, below the
  // two-byte minimum 0x80, and gives 0.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  // 0x80 indexes entry 0 and gives U+20AC; bytes 0xA0-0xFF are Latin-1 and equal their code point.
  if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0) return kHighControls[byte - 0x80];
  return byte;
}

int CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (size_t k = 0; k < kHighControls.size(); ++k) {
    // An unassigned slot counts as its own C1 control, so U+0081 gives 0x81 back.
    const char32_t mapped = kHighControls[k] != 0 ? kHighControls[k] : static_cast<char32_t>(0x80 + k);
    if (mapped == cp) return static_cast<int>(0x80 + k);
  }
  return -1;
}

bool ShowsNothing1252(std::string_view text) {
  return std::ranges::all_of(text, [](char c) {
    // The unassigned bytes are C1 controls; every assigned one of 0x80-0x9F lies above U+00FF.
    const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(c));
    return cp <= U' ' || (cp >= U'\x7F' && cp <= U'\xA0') || cp == U'\xAD';
  });
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  // The input size is only a lower bound: each byte of 0x80 or more becomes two or three bytes.
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, i, cp);
    if (length == 0) {
      // One '?' per bad byte, then decoding resumes at the next byte, so a three-byte sequence cut
      // to two bytes yields two '?'.
      out += '?';
      ++i;
      continue;
    }
    const int byte = CodePointToCp1252(cp);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += length;
  }
  return out;
}

char ToUpper1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  // 0xE0-0xFE except 0xF7 move down by 32; 0xFF's capital lies at 0x9F, and the three pairs within
  // 0x80-0x9F differ by 16.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  switch (b) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
  }
}

char ToLower1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  // The exact inverse of the upper-casing pairs, so folding either way agrees.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  switch (b) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
  }
}

std::string ToUpper1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpper1252(c);
  return out;
}

std::string ToLower1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLower1252(c);
  return out;
}

int CompareIgnoreCase1252(std::string_view a, std::string_view b) {
  // Compares the shared prefix; when it matches, the shorter text sorts first: "ab" against "ABc"
  // gives -1.
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(ToLower1252(a[i]));
    const auto y = static_cast<unsigned char>(ToLower1252(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool EqualsIgnoreCase1252(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareIgnoreCase1252(a, b) == 0;
}

bool StartsWithIgnoreCase1252(std::string_view text, std::string_view prefix) {
  // Compares only the first prefix.size() bytes of text, so an empty prefix always matches.
  return text.size() >= prefix.size() && CompareIgnoreCase1252(text.substr(0, prefix.size()), prefix) == 0;
}
