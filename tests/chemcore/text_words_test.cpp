/*
 * Tests the word-level helpers. SplitNextWord walks a string word by word through a caller-held
 * position and scan start, and it refuses overlong texts with an error text in the current
 * language. CountPrintableExcept, SplitPhaseSuffix and RemoveBlanks cover counting characters,
 * splitting off a trailing phase mark and removing blanks.
 */
#include <gtest/gtest.h>

#include <string>

#include "chemcore/error_texts.h"
#include "chemcore/language.h"
#include "chemcore/phase_suffix.h"
#include "chemcore/text_words.h"

namespace {

// The first call appends one blank, taking the text from 7 to 8 characters. After each word, pos
// points past the blank that follows it (5 after "ab", 8 after "cd"), and scanStart holds where
// that scan began. At the end pos moves to 9. Later calls, or a negative pos, give an empty word.
TEST(SplitNextWord, WalksTheWordsAndAppendsOneBlank) {
  std::string text = "  ab cd";
  std::string word;
  int pos = 0, scanStart = -1;
  EXPECT_EQ(SplitNextWord(text, word, pos, scanStart), "ab");
  EXPECT_EQ(scanStart, 0);
  EXPECT_EQ(pos, 5);
  EXPECT_EQ(SplitNextWord(text, word, pos, scanStart), "cd");
  EXPECT_EQ(scanStart, 5);
  EXPECT_EQ(pos, 8);
  EXPECT_EQ(SplitNextWord(text, word, pos, scanStart), "");
  EXPECT_EQ(pos, 9);
  EXPECT_EQ(text, "  ab cd ");
  // called again past the end: still an empty word
  EXPECT_EQ(SplitNextWord(text, word, pos, scanStart), "");
  pos = -4;
  EXPECT_EQ(SplitNextWord(text, word, pos, scanStart), "");
}

TEST(SplitNextWord, RefusesTextsOver2048Characters) {
  const struct {
    int language;
    const char* message;
  } cases[] = {
      {kLanguageEnglish, "Error 18 :Number of characters must not exeed 2047 (csplit func.) !"},
      {kLanguageNorwegian, "Feil 18 :Antall tegn kan ikke overskride 2047 (csplit func.) !"},
  };
  // LanguageCode and LastErrorText are globals. The language is restored and the error text
  // cleared before the 2048-character check, which expects no error. A 2049-character text is
  // emptied and pos is set to 1.
  const std::int32_t savedLanguage = LanguageCode;
  for (const auto& c : cases) {
    LanguageCode = c.language;
    std::string text(2049, 'a'), word = "old";
    int pos = 0, scanStart = 0;
    EXPECT_EQ(SplitNextWord(text, word, pos, scanStart), "");
    EXPECT_EQ(text, "");
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(LastErrorText, c.message);
  }
  LanguageCode = savedLanguage;
  LastErrorText.clear();
  std::string longest(2048, 'a'), word;
  int pos = 0, scanStart = 0;
  EXPECT_EQ(SplitNextWord(longest, word, pos, scanStart).size(), 2048u);
  EXPECT_EQ(LastErrorText, "");
}

// The tab is not counted, but bytes above 0x7F are: "a\xE6\xFF b" gives 4 with the blank excluded.
TEST(TextWords, CountPrintableExcept) {
  const struct {
    std::string text;
    const char* excluded;
    int expected;
  } cases[] = {
      {"   ", " ", 0}, {" a\t", " ", 1}, {"a\xE6\xFF b", " ", 4}, {"abc", "", 0}, {"a-b", "-+", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(CountPrintableExcept(c.text, c.excluded), c.expected) << c.text;
}

// Blanks are removed from the species even when no phase splits off ("Na Cl" → "NaCl"). A
// lower-case mark splits off with result 0. An upper-case mark or no mark gives result 1 with
// phase set to empty.
TEST(TextWords, SplitPhaseSuffix) {
  const struct {
    const char* species;
    const char* rest;
    const char* phase;
    int result;
  } cases[] = {
      {"H2O (l)", "H2O", "(l)", 0},      {"NaCl(aq)", "NaCl", "(aq)", 0}, {"Fe (s)", "Fe", "(s)", 0},
      {" CO2(g) ", "CO2", "(g)", 0},     {"(g)", "(g)", "", 1},           {"NaCl(AQ)", "NaCl(AQ)", "", 1},
      {"Na Cl", "NaCl", "", 1},          {"(aq)", "", "(aq)", 0},
  };
  for (const auto& c : cases) {
    std::string species = c.species, phase = "old";
    EXPECT_EQ(SplitPhaseSuffix(species, phase), c.result) << c.species;
    EXPECT_EQ(species, c.rest) << c.species;
    EXPECT_EQ(phase, c.phase) << c.species;
  }
}

// Only spaces are removed; the tab stays.
TEST(TextWords, RemoveBlanks) {
  std::string text = " a b\t ";
  EXPECT_EQ(RemoveBlanks(text), 3);
  EXPECT_EQ(text, "ab\t");
}

}  // namespace
