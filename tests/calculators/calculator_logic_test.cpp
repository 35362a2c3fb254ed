/*
 * Checks CalculateExpression, which takes an expression, the X start and X step texts and an angle
 * mode. It returns a result text, an X table of CR LF rows, a message and, in some cases, a new X
 * start text. Error words follow the global LanguageCode, so the fixture sets it back to Norwegian
 * after every test. UsesX decides whether the X fields are read and a table is made.
 */
#include "calculators/calculator_logic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/rng.h"
#include "chemcore/language.h"

namespace {

struct CalculatorCase {
  int language;
  std::string expression;
  std::string result;
};

class CalculatorLogicTest : public ::testing::Test {
 protected:
  void TearDown() override { LanguageCode = kLanguageNorwegian; }
};

// The rows of a table without their CR LF ends.
std::vector<std::string> Rows(const std::string& table) {
  // Text after the last CR LF is dropped, so "a\r\nb" gives only {"a"}, and an empty table gives
  // no rows.
  std::vector<std::string> rows;
  for (std::size_t start = 0, end; (end = table.find("\r\n", start)) != std::string::npos; start = end + 2)
    rows.push_back(table.substr(start, end - start));
  return rows;
}

}  // namespace

// MCALC must stand alone as an operand: a number or another MCALC joined to it without an operator
// is an unspecified error. An 80-letter formula inside it is a bracket error.
TEST_F(CalculatorLogicTest, ResultsAndErrorWords) {
  const CalculatorCase cases[] = {
      {47, "2+3", "5"},
      {47, " 2 +\t3 ", "5"},
      {47, "1500000", "1.5e6"},
      {47, "SINH(1)", "1.1752"},
      {47, "MCALC(H2O)*2", "36.0306"},
      {47, "mcalc((H2O)2)+1", "37.0306"},
      {44, "2MCALC(H2O)", "UNSPEC.-ERR"},
      {47, "2MCALC(H2O)", "USPES. FEIL"},
      {44, "MCALC(H2O)2", "UNSPEC.-ERR"},
      {44, "MCALC(H2O)MCALC(O2)", "UNSPEC.-ERR"},
      {44, "MCALC(H2O", "BRACKET-ERR"},
      {47, "MCALC(H2O", "PARENTESFEIL"},
      {44, "MCALC(" + std::string(80, 'H') + ")", "BRACKET-ERR"},
      {44, "MCALC(2gS,H2SO4)", "',' MCALC Error"},
      {47, "MCALC(Xx)", "MCALC Error"},
      {44, "ln(0)", "LOG <=0 ERR"},
      {44, "1/0", "DIVZERO-ERR"},
      {44, "2x", "SYNTAX-ERR"},
      {44, "(2", "BRACKET-ERR"},
      {44, "exp(1)", "2.71828"},
      {44, "SQRT(-1)", "NUMBER-ERR"},
      {44, "10^400", "NUMBER-ERR"},
      {44, "1,5", "SYNTAX-ERR"},
      {44, "_path", "SYNTAX-ERR"},
      {47, "_path", "TEGNFEIL"},
      {47, [] {
         // Builds 62 times "(-", then 1, then 62 closing brackets; the count of minus signs is
         // even, so the result is 1.
         std::string nested;
         for (int i = 0; i < 62; ++i) nested += "(-";
         return nested + "1" + std::string(62, ')');
       }(), "1"},
  };
  for (const auto& c : cases) {
    LanguageCode = c.language;
    // None of these expressions uses x, so no table is made.
    const CalculatorResult result = CalculateExpression(c.expression, "0", "1", 0);
    EXPECT_EQ(result.resultText, c.result) << c.expression;
    EXPECT_EQ(result.tableText, "") << c.expression;
  }
}

TEST_F(CalculatorLogicTest, AngleModeChangesTrigonometryOnly) {
  // Mode 0 reads angles in degrees and mode 1 in radians; the sine of 30 radians is -0.988032.
  EXPECT_EQ(CalculateExpression("SIN(30)", "0", "1", 0).resultText, "0.5");
  EXPECT_EQ(CalculateExpression("SIN(30)", "0", "1", 1).resultText, "-0.988032");
  EXPECT_EQ(CalculateExpression("SINH(1)", "0", "1", 1).resultText, "1.1752");
}

// Degree mode at every multiple of 90 degrees from -720 to 720, in the X table: sin and cos exactly 0 and +-1,
// tan 0 or the number error.
TEST_F(CalculatorLogicTest, DegreeModeIsExactAtMultiplesOfNinetyDegrees) {
  LanguageCode = kLanguageEnglish;
  const struct {
    const char* expression;
    const char* byQuadrant[4];  // at 0, 90, 180 and 270 degrees
  } functions[] = {
      {"SIN(X)", {"0", "1", "0", "-1"}},
      {"COS(X)", {"1", "0", "-1", "0"}},
      {"TAN(X)", {"0", "NUMBER-ERR", "0", "NUMBER-ERR"}},
  };
  for (const auto& f : functions) {
    // With start -720 and step 90, row k is at x = -720 + 90k, so 17 rows reach 720.
    const std::vector<std::string> rows = Rows(CalculateExpression(f.expression, "-720", "90", 0).tableText);
    ASSERT_GE(rows.size(), 17u);
    for (int k = 0; k <= 16; ++k) {
      const std::string x = std::to_string(-720 + 90 * k);
      // A row is x padded with blanks to 11 characters, then the value; "-720" gets 7 blanks.
      EXPECT_EQ(rows[k], x + std::string(11 - x.size(), ' ') + f.byQuadrant[k % 4]) << f.expression;
      // The first four characters of the expression, as "SIN(", plus the number and ")" check the
      // single result against the table row.
      EXPECT_EQ(CalculateExpression(std::string(f.expression, 4) + x + ")", "", "", 0).resultText,
                f.byQuadrant[k % 4])
          << f.expression << " " << x;
    }
  }
}

// Degree mode between the multiples of 90 degrees shows the exact values to its six digits; radians stay.
TEST_F(CalculatorLogicTest, DegreeModeShowsTheExactValuesBetweenMultiplesOfNinetyDegrees) {
  const double angles[] = {1,   15,  30,  45,  60,  75,  89,  91,   120,  135,  150,  179,  181,  210,   225,
                           252, 269, 271, 300, 315, 330, 359, -30, -45, -252, 405, 570, 630.5, 719, -719};
  const long double pi = 3.141592653589793238462643383279502884L;
  const struct {
    const char* name;
    long double (*exact)(long double);
  } functions[] = {{"SIN(", sinl}, {"COS(", cosl}, {"TAN(", tanl}};
  for (const auto& f : functions) {
    for (const double angle : angles) {
      char text[32], expected[32];
      std::snprintf(text, sizeof text, "%g", angle);
      // The expected text is the long double function of the angle after fmod, which keeps the
      // sign (-30 stays -30), printed by %g to six digits.
      const long double reduced = std::fmod(static_cast<long double>(angle), 360.0L);
      std::snprintf(expected, sizeof expected, "%g", static_cast<double>(f.exact(reduced * pi / 180)));
      EXPECT_EQ(CalculateExpression(std::string(f.name) + text + ")", "", "", 0).resultText, expected)
          << f.name << text;
    }
  }
  EXPECT_EQ(CalculateExpression("SIN(252)", "", "", 0).resultText, "-0.951057");
  // Radian mode has no exact cases: this is the tangent of 90 radians.
  EXPECT_EQ(CalculateExpression("TAN(90)", "", "", 1).resultText, "-1.9952");
}

// A table of 200 rows is made when the expression uses x and the step is not 0. The result is the
// value at X start, shown as "1.5e6" while table rows show "1.5E6". In these cases, an X start
// text comes back when X start is blank or "0".
TEST_F(CalculatorLogicTest, XTable) {
  LanguageCode = kLanguageEnglish;
  const struct {
    std::string expression, start, step;
    std::string result;
    std::size_t rows;
    std::size_t row;
    std::string rowText;
    bool startSetToZero;
  } cases[] = {
      {"x^2", "1", "1", "1", 200, 0, "1          1", false},
      {"x^2", "1", "1", "1", 200, 199, "200        40000", false},
      {"x^2", "", "1", "0", 200, 0, "0          0", true},
      {"x", "0", "0.1", "0", 200, 78, "7.8        7.8", true},
      {"x*1500000", "1", "1", "1.5e6", 200, 0, "1          1.5E6", false},
      {"1/x", "-1", "1", "-1", 200, 1, "0          DIVZERO-ERR", false},
      {"1/x", "-1", "1", "-1", 200, 2, "1          1", false},
      {"x", "1e30", "1e37", "1e30", 200, 1, "1E37       1E37", false},
      // x beyond float range enters as the double it is; a result beyond double range is a number error.
      {"x", "1e30", "1e37", "1e30", 200, 199, "1.99E39    1.99E39", false},
      {"x", "-1e38", "-2e38", "-1e38", 200, 2, "-5E38      -5E38", false},
      {"x", "1e39", "1", "1e39", 200, 0, "1E39       1E39", false},
      {"x*10", "1e300", "1e306", "1e301", 180, 18, "1.8E307    NUMBER-ERR", false},
      {"x^2", "1", "0", "1", 0, 0, "", false},
      {"exp(1)", "1", "1", "2.71828", 0, 0, "", false},
  };
  for (const auto& c : cases) {
    const CalculatorResult result = CalculateExpression(c.expression, c.start, c.step, 0);
    EXPECT_EQ(result.resultText, c.result) << c.expression;
    const std::vector<std::string> rows = Rows(result.tableText);
    // For "x*10" from 1e300 by 1e306, row 18 has x = 1.8E307, whose value of 1.8E308 is past the
    // largest double. The table holds 180 rows, because the next x would itself be about 1.8E308.
    ASSERT_EQ(rows.size(), c.rows) << c.expression << " " << c.start;
    if (c.rows > 0) {
      EXPECT_EQ(rows[c.row], c.rowText);
    }
    EXPECT_EQ(result.xStartText.has_value(), c.startSetToZero);
    // No row may show an infinity in place of the number error.
    for (const std::string& row : rows) EXPECT_EQ(row.find("INF"), std::string::npos) << row;
  }
}

// X start and X step must each be a whole number (or blank, read as 0) when the expression uses x; otherwise
// the number-error box comes and nothing is calculated.
TEST_F(CalculatorLogicTest, XFieldsAreWholeNumbers) {
  // A decimal comma, letters, an expression and a number past the double range are rejected, each
  // with the message ending in two line ends. Blanks around the number, an exponent and blank
  // fields are accepted.
  const struct {
    int language;
    std::string expression, start, step;
    std::string message;
  } cases[] = {
      {kLanguageNorwegian, "x^2", "1,5", "1", "TALLFEIL\n\n"},
      {kLanguageEnglish, "x^2", "1", "abc", "NUMBER ERROR\n\n"},
      {kLanguageEnglish, "x", "5-3", "1", "NUMBER ERROR\n\n"},
      {kLanguageEnglish, "x", "1e999", "1", "NUMBER ERROR\n\n"},
      {kLanguageEnglish, "x", " 1.5 ", "1E-1", ""},
      {kLanguageEnglish, "x", "", "  ", ""},
      {kLanguageEnglish, "2+2", "1,5", "abc", ""},  // no x: the fields are not read
  };
  for (const auto& c : cases) {
    LanguageCode = c.language;
    const CalculatorResult result = CalculateExpression(c.expression, c.start, c.step, 0);
    EXPECT_EQ(result.message, c.message) << c.start << " " << c.step;
    if (!c.message.empty()) {
      EXPECT_EQ(result.resultText, "") << c.start;
      EXPECT_EQ(result.tableText, "") << c.start;
    }
  }
}

TEST_F(CalculatorLogicTest, RandomNumbersFromTheProgramsGenerator) {
  // Reseeding the program's generator fixes the RND sequence, so three calls give the same three
  // numbers on every run.
  ProgramSrand(1);
  for (const char* expected : {"41", "18467", "6334"})
    EXPECT_EQ(CalculateExpression("RND(32767)", "0", "1", 0).resultText, expected);
}

TEST(UsesX, AnXNotFollowedByALetter) {
  // An x followed by a letter, as in "xy" and "exp", is not counted as x, and case does not
  // matter.
  for (const auto& [text, uses] : std::vector<std::pair<std::string, bool>>{
           {"x", true}, {"2*x+1", true}, {"X^2", true}, {"exp(1)", false}, {"xy", false}, {"", false}})
    EXPECT_EQ(UsesX(text), uses) << text;
}
