/*
 * Table-driven tests for three in-place string helpers: ChangeCase with a mode, ReplaceAll with an
 * option to drop line feeds, and TidyExponent, which shortens the exponent of a number in E
 * notation. Each case checks both the returned code and the resulting text.
 */
#include <gtest/gtest.h>

#include <string>

#include "chemcore/text_case.h"
#include "chemcore/text_exponent.h"
#include "chemcore/text_replace.h"

namespace {

// Mode 0 upper-cases, mode 1 lower-cases, and mode 2 capitalises the first letter and lowers the
// rest. The Latin-1 Norwegian letters change along with ASCII. Only text before the first line
// feed changes, and the result is 1 exactly when a line feed is present, as the "\nabc" and
// trailing "X" cases show.
TEST(TextUtilities, ChangeCase) {
  const struct {
    const char* text;
    int mode;
    const char* expected;
    int result;
  } cases[] = {
      {"bl\xC5" "B\xC6R\nX", 2, "Bl\xE5" "b\xE6r\nX", 1},
      {"bl\xE5" "b\xE6r", 0, "BL\xC5" "B\xC6R", 0},
      {"\xD8L 1-A\n\xF8", 1, "\xF8l 1-a\n\xF8", 1},
      {"\xE9t\xE9", 0, "\xE9T\xE9", 0},  // only the Norwegian letters beyond ASCII change
      {"\nabc", 0, "\nabc", 1},
      {"", 2, "", 0},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(ChangeCase(text, c.mode), c.result) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

// The result is 1 when something was replaced, otherwise 0. Line feeds are dropped only when a
// replacement happened: "a\nb" with no match keeps its line feed. With 240 a's, each a → bb adds
// one character, so 9 replacements reach 249 (18 b's + 231 a's). With 249 a's, no replacement
// fits.
TEST(TextUtilities, ReplaceAll) {
  const struct {
    std::string text;
    const char* find;
    const char* replacement;
    int dropLineFeeds;
    std::string expected;
    int result;
  } cases[] = {
      {"abab", "ab", "x", 0, "xx", 1},
      {"a\nb", "zz", "y", 1, "a\nb", 0},
      {"a\nab", "b", "c", 1, "aac", 1},
      {"a\nab", "b", "c", 0, "a\nac", 1},
      // the replacement holds find at its start: two passes at the same place
      {"xa", "a", "ab", 0, "xabb", 1},
      // never grows to 250 characters
      {std::string(240, 'a'), "a", "bb", 0, std::string(18, 'b') + std::string(231, 'a'), 1},
      {std::string(249, 'a'), "a", "bb", 0, std::string(249, 'a'), 0},
      {"abc", "abcd", "", 0, "abc", 0},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(ReplaceAll(text, c.find, c.replacement, c.dropLineFeeds), c.result) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

// The exponent loses its plus sign and leading zeros down to one digit (7E+000 → 7E0), while a
// minus sign stays. Text with no digit before the E is left alone. The 39-character text with an
// exponent is refused with 1 and stays unchanged.
TEST(TextUtilities, TidyExponent) {
  const struct {
    std::string text;
    std::string expected;
    int result;
  } cases[] = {
      {"1.5E+003", "1.5E3", 0},   {"2.5e-005", "2.5e-5", 0}, {"1E+010", "1E10", 0}, {"1E+100", "1E100", 0},
      {"7E+000", "7E0", 0},       {"1e+06", "1e6", 0},       {"-3.2E-12", "-3.2E-12", 0},
      {"7E+00", "7E0", 0},        {"123.456", "123.456", 0}, {"E+005", "E+005", 0},
      {std::string(38, '1') , std::string(38, '1'), 0},
      {"1E+005" + std::string(33, ' '), "1E+005" + std::string(33, ' '), 1},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(TidyExponent(text), c.result) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

}  // namespace
