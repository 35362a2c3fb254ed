#include "chemcore/text_case.h"

#include <cstddef>

namespace {

struct LetterPair {
  unsigned char upper;
  unsigned char lower;
};

constexpr LetterPair kNorwegianLetters[] = {{0xC6, 0xE6}, {0xD8, 0xF8}, {0xC5, 0xE5}};

char ToUpper(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  for (const LetterPair& pair : kNorwegianLetters)
    if (static_cast<unsigned char>(c) == pair.lower) return static_cast<char>(pair.upper);
  return c;
}

char ToLower(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  for (const LetterPair& pair : kNorwegianLetters)
    if (static_cast<unsigned char>(c) == pair.upper) return static_cast<char>(pair.lower);
  return c;
}

enum CaseMode { kUpper = 0, kLower = 1, kCapitalised = 2 };

}  // namespace

int ChangeCase(std::string& text, int mode) {
  const std::size_t lineFeed = text.find('\n');
  const std::size_t end = lineFeed == std::string::npos ? text.size() : lineFeed;
  for (std::size_t i = 0; i < end; ++i) {
    if (mode == kUpper || (mode == kCapitalised && i == 0))
      text[i] = ToUpper(text[i]);
    else if (mode == kLower || mode == kCapitalised)
      text[i] = ToLower(text[i]);
  }
  return lineFeed == std::string::npos ? 0 : 1;
}
