/*
 * Checks PressCalculatorKey and LoadCalculatorConstantList. PressCalculatorKey takes a key id, the
 * expression text and its selection, and returns the edited text and the new selection, along with
 * whether to write the text back or to calculate. LoadCalculatorConstantList reads the constants
 * file. Both work through globals: CalcSelStart follows the caret, CalcConstantIndex holds a
 * picked constant until a key uses it, and CalcConstantValues holds the values read. Each test
 * sets CalcConstantIndex first, because a pending constant changes what a key does.
 */
#include "calculators/calculator_keys_logic.h"

#include <gtest/gtest.h>

#include <string>

#include "calculators/calculator_constants_logic.h"
#include "chemcore/language.h"
#include "tests/support/temp_dir.h"

TEST(CalculatorKeys, EditTheExpressionAtTheCaret) {
  CalcConstantIndex = -1;
  const std::string long199(199, '1');
  // A reversed selection (2, 1) is replaced just like (1, 2), so "1" + "MCALC(" + "3" leaves the
  // caret at 7. Deleting with the caret at 0 changes nothing but still writes. Text that would
  // reach 200 characters is not written, yet the caret still moves on, as from 0 to 1. Replacing
  // four characters with "X" turns 199 characters into 196, which is written.
  const struct {
    std::string text;
    int selStart, selEnd;
    int key;
    bool written;
    std::string after;
    int caret;
  } cases[] = {
      {"", 0, 0, 102, true, "2", 1},
      {"2", 1, 1, 10409, true, "2+", 2},
      {"2+", 2, 2, 103, true, "2+3", 3},
      {"123", 1, 2, 10415, true, "1SIN(3", 5},  // typing replaces the selection
      {"123", 2, 1, 10434, true, "1MCALC(3", 7},
      {"123", 1, 2, kCalcDeleteKey, true, "13", 1},
      {"123", 3, 3, kCalcDeleteKey, true, "12", 2},
      {"123", 0, 0, kCalcDeleteKey, true, "123", 0},
      {"123", 1, 3, kCalcClearKey, true, "", 0},
      {long199.substr(1), 198, 198, 110, true, long199.substr(1) + ".", 199},
      {long199, 0, 0, 110, false, long199, 1},  // 200 characters are not written
      {long199, 5, 5, 10440, false, long199, 6},
      {long199, 5, 9, 10440, true, std::string(5, '1') + "X" + std::string(190, '1'), 6},
  };
  for (const auto& c : cases) {
    const CalcKeyResult result = PressCalculatorKey(c.key, c.text, c.selStart, c.selEnd);
    EXPECT_FALSE(result.calculate);
    EXPECT_EQ(result.writeText, c.written) << c.text << " " << c.key;
    EXPECT_EQ(result.text, c.after);
    EXPECT_EQ(result.selStart, c.caret);
    EXPECT_EQ(result.selEnd, c.caret);
    // The global CalcSelStart must follow the caret as well.
    EXPECT_EQ(CalcSelStart, c.caret);
  }
}

TEST(CalculatorKeys, OtherIdsCalculateAndKeepTheSelection) {
  CalcConstantIndex = -1;
  const CalcKeyResult result = PressCalculatorKey(10424, "2+3", 1, 2);
  EXPECT_TRUE(result.calculate);
  EXPECT_FALSE(result.writeText);
  EXPECT_EQ(result.selStart, 1);
  EXPECT_EQ(result.selEnd, 2);
  EXPECT_EQ(CalculatorKeyText(10452), "SQRT(");
  EXPECT_EQ(CalculatorKeyText(10424), "");
}

TEST(CalculatorKeys, PickedConstantIsInsertedOnce) {
  CalcConstantValues = {"6.02214076E23", "96485.33212"};
  CalcConstantIndex = 1;
  EXPECT_EQ(PressCalculatorKey(105, "", 0, 0).text, "5");  // digits come first; the constant stays pending
  // With index 1, key 10450 inserts the second value and resets the index to -1, so the next
  // identical press calculates instead.
  EXPECT_EQ(PressCalculatorKey(10450, "2*", 2, 2).text, "2*96485.33212");
  EXPECT_EQ(CalcConstantIndex, -1);
  EXPECT_TRUE(PressCalculatorKey(10450, "2*", 2, 2).calculate);
  CalcConstantIndex = 7;  // beyond the table: no constant
  EXPECT_TRUE(PressCalculatorKey(10450, "", 0, 0).calculate);
}

TEST(CalculatorConstants, OneListEntryPerRecordInTheUsersLanguage) {
  TempDir dir;
  // Each record starts with a backslash line, followed by the value, the English name and the
  // Norwegian name. Language 44 takes the first name, 47 the second, and 1 none. Values keep at
  // most 23 characters, and a record holding only a value gives an empty name.
  dir.Write("dats/datfiles/atomdata/clcconst.dat",
            "\\\n6.02214076E23\nAvogadro constant (1/mol)\nAvogadros konstant (1/mol)\n"
            "\\\n123456789012345678901234567\nLong\nLang\n"
            "\\\n1\n\\\n");
  const struct {
    int language;
    std::vector<std::string> names;
  } cases[] = {
      {44, {"Avogadro constant (1/mol)", "Long", ""}},
      {47, {"Avogadros konstant (1/mol)", "Lang", ""}},
      {1, {}},
  };
  for (const auto& c : cases) {
    LanguageCode = c.language;
    EXPECT_EQ(LoadCalculatorConstantList(dir.path()), c.names);
    EXPECT_EQ(CalcConstantValues, (std::vector<std::string>{"6.02214076E23", "12345678901234567890123", "1"}));
  }
  LanguageCode = kLanguageNorwegian;
  TempDir empty;
  EXPECT_TRUE(LoadCalculatorConstantList(empty.path()).empty());
  EXPECT_TRUE(CalcConstantValues.empty());
}
