/*
 * Checks EvaluateExpression, which takes a variable mode, an angle mode, the text, an output
 * value, and x and y. It returns an error code and rewrites the text in place into a normalised
 * form. Evaluate wraps one call and returns the code and value together. The tests cover operator
 * precedence and signs, function results in both angle modes, exact degree values, the error
 * codes, nesting limits, full precision of x and y, the random generator, and
 * GetEvaluatorErrorText's mapping of codes to short words in two languages.
 */
#include "chemcore/expression_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "base/rng.h"
#include "chemcore/expression_error_words.h"

namespace {

// The angle-mode argument: 0 for degrees, 1 for radians.
constexpr int kDegrees = 0;
constexpr int kRadians = 1;

struct Evaluation {
  int code;
  double value;
};

// text is taken by value because the evaluator rewrites the string it receives.
Evaluation Evaluate(std::string text, int angleMode = kRadians, double x = 0, int varMode = 0, double y = 0) {
  double value = 0;
  const int code = EvaluateExpression(varMode, angleMode, text, value, x, y);
  return {code, value};
}

TEST(EvaluateExpression, Values) {
  const struct {
    const char* text;
    int angleMode;
    double x;
    double expected;
  } cases[] = {
      {"2+3*4", kRadians, 0, 14},
      {"2^10", kRadians, 0, 1024},
      {"7%3", kRadians, 0, 1},
      {"-7%3", kRadians, 0, -1},
      {"7.5%2", kRadians, 0, 1.5},
      {"(1+2)*3", kRadians, 0, 9},
      {" 2 *\t( 3 + 4 ) ", kRadians, 0, 14},
      {"8/2/2", kRadians, 0, 2},
      {"10-2-3", kRadians, 0, 5},
      // A leading minus subtracts from 0; any other sign binds before "^".
      {"-3^2", kRadians, 0, -9},
      {"(-3^2)", kRadians, 0, -9},
      {"2*-3^2", kRadians, 0, 18},
      {"2^-1", kRadians, 0, 0.5},
      {"2--3", kRadians, 0, 5},
      {"2+-3", kRadians, 0, -1},
      {"2---3", kRadians, 0, -1},
      // Powers chain from the right.
      {"2^3^2", kRadians, 0, 512},
      {"sqrt(2)", kRadians, 0, 1.4142135623730951},
      {"ln(10)", kRadians, 0, 2.302585092994046},
      {"log(1000)", kRadians, 0, 3},
      {"atan(1)*4", kRadians, 0, std::numbers::pi},
      {"exp(1)", kRadians, 0, std::numbers::e},
      {"floor(-2.5)+ceil(2.1)+abs(-4)", kRadians, 0, 4},
      {"sinh(1)+cosh(0)+tanh(0)", kRadians, 0, 2.1752011936438014},
      {"pi", kRadians, 0, std::numbers::pi},
      {"e^2", kRadians, 0, 7.3890560989306495},
      {"2e3+1.5e-3", kRadians, 0, 2000.0015},
      {".5+1.", kRadians, 0, 1.5},
      {"1.2.3", kRadians, 0, 1.2},
      {"sin(sqrt(pi)^2/2)", kRadians, 0, 1},
      // Degrees for sin, cos, tan and their inverses.
      {"sin(90)", kDegrees, 0, 1},
      {"sin(30)", kDegrees, 0, 0.5},
      {"asin(1)", kDegrees, 0, 90},
      {"cos(60)+tan(45)", kDegrees, 0, 1.5},
      {"acos(0)-atan(1)", kDegrees, 0, 45},
      {"sin(1e20)", kDegrees, 0, std::sin(280 * std::numbers::pi / 180)},  // 1e20 is 280 degrees past whole turns
      // The hyperbolic functions and deg/rad do not depend on the angle mode.
      {"sinh(1)", kDegrees, 0, 1.1752011936438014},
      {"cosh(1)-tanh(1)", kDegrees, 0, std::cosh(1.0) - std::tanh(1.0)},
      {"deg(pi)", kRadians, 0, 180},
      {"deg(pi)", kDegrees, 0, 180},
      {"rad(180)", kRadians, 0, 3.14159265358979},
      {"rad(180)", kDegrees, 0, 3.14159265358979},
      // x enters as the double it is, after lower-casing.
      {"X+1", kRadians, 2, 3},
      {"x", kRadians, 1.2345678, 1.2345678},
      {"x^2", kRadians, 1.2345678, 1.2345678 * 1.2345678},
      {"-x", kRadians, 2.5, -2.5},
      {"x*1e6", kRadians, 1e-7, 0.1},
  };
  // Among these cases, "-7%3" giving -1 shows that the remainder takes the dividend's sign, and
  // "1.2.3" reads as 1.2.
  for (const auto& c : cases) {
    const Evaluation result = Evaluate(c.text, c.angleMode, c.x);
    EXPECT_EQ(result.code, 0) << c.text;
    // The relative tolerance is 1e-12, plus an absolute 1e-12 so that an expected value of 0 still
    // has a margin.
    EXPECT_NEAR(result.value, c.expected, std::fabs(c.expected) * 1e-12 + 1e-12) << c.text;
  }
}

// Empty input or a trailing operator gives 1, division by zero 3, a log of a non-positive number
// 10, an unknown token 12, misplaced operators 13, unbalanced brackets 14, numbers out of range or
// outside a function's domain 15, and a missing operator before a bracket 17.
TEST(EvaluateExpression, ErrorCodes) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"2*", 1},        {"", 1},          {"1/0", 3},        {"5%0", 3},         {"1/-0", 3},
      {"ln(0)", 10},    {"log(-1)", 10},  {"2x", 12},        {"x2", 12},         {"2.5x", 12},
      {"a+1", 12},      {"_path", 12},    {"1,2", 12},       {"x=2", 12},        {"y", 12},
      {"sinus(1)", 12}, {"sin 1", 12},    {"2-", 12},        {"2^", 12},         {".", 12},
      {"2pi", 12},      {"(2)3", 12},     {"\xE6", 12},      {"2*/3", 13},       {"()", 13},
      {"sin()", 13},    {"2+*3", 13},     {"(2", 14},        {"2)", 14},         {")(", 14},
      {"x(2)", 17},     {"e(2)", 17},     {"sqrt(-1)", 15},  {"exp(1000)", 15},  {"1e400", 15},
      {"0/0*1+ln(0)", 10},
      {"1234567890123456789", 0},
      {"12345678901234567890", 15},
      {"1.234567890123456e-5", 15},
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluate(c.text).code, c.expected) << c.text;
}

// In degrees the multiples of 90 and the inverses of their sines, cosines and tangents are exact, and tan has
// no value at an odd multiple of 90 degrees; radians keep the library's values.
TEST(EvaluateExpression, DegreesAreExactWhereTheMathIs) {
  const struct {
    const char* text;
    int angleMode;
    int code;
    double value;
  } cases[] = {
      {"sin(180)", kDegrees, 0, 0},      {"sin(-180)", kDegrees, 0, 0},   {"cos(90)", kDegrees, 0, 0},
      {"cos(-540)", kDegrees, 0, -1},    {"sin(450)", kDegrees, 0, 1},    {"tan(180)", kDegrees, 0, 0},
      {"tan(-360)", kDegrees, 0, 0},     {"asin(0.5)", kDegrees, 0, 30},  {"asin(-1)", kDegrees, 0, -90},
      {"acos(0.5)", kDegrees, 0, 60},    {"acos(-1)", kDegrees, 0, 180},  {"acos(1)", kDegrees, 0, 0},
      {"atan(1)", kDegrees, 0, 45},      {"atan(-1)", kDegrees, 0, -45},  {"asin(1)", kRadians, 0, std::asin(1.0)},
      {"tan(90)", kDegrees, 15, 0},      {"tan(-270)", kDegrees, 15, 0},  {"tan(90)", kRadians, 0, std::tan(90.0)},
      {"sin(1e400)", kDegrees, 15, 0},
  };
  // An odd multiple of 90 under tan gives code 15, and its value is not checked.
  for (const auto& c : cases) {
    const Evaluation result = Evaluate(c.text, c.angleMode);
    EXPECT_EQ(result.code, c.code) << c.text;
    if (c.code == 0) {
      EXPECT_EQ(result.value, c.value) << c.text;
      // Rejects negative zero, so sin(-180) must come out as +0.
      EXPECT_FALSE(std::signbit(result.value) && result.value == 0) << c.text;
    }
  }
}

// The division by zero reports code 3 but evaluation continues: 1/0 leaves the 1 in place, and
// adding 2 gives 3.
TEST(EvaluateExpression, DivisionByZeroSkipsOnlyThatDivision) {
  const Evaluation result = Evaluate("1/0+2");
  EXPECT_EQ(result.code, 3);
  EXPECT_EQ(result.value, 3);
}

// 5000 nested brackets or 3000 nested sin calls are refused with code 2, while 50 levels still
// evaluate to 2.
TEST(EvaluateExpression, DeepNestingIsRefusedWithoutRecursingFurther) {
  const std::string nested = std::string(5000, '(') + "1" + std::string(5000, ')');
  EXPECT_EQ(Evaluate(nested).code, 2);
  const std::string functions = [] {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "sin(";
    return text + "1" + std::string(3000, ')');
  }();
  EXPECT_EQ(Evaluate(functions).code, 2);
  const std::string moderate = std::string(50, '(') + "2" + std::string(50, ')');
  EXPECT_EQ(Evaluate(moderate).value, 2);
}

// Digits of x and y beyond the sixth count: Julian dates, seven-digit readings, degrees past whole turns.
TEST(EvaluateExpression, VariablesKeepAllTheirDigits) {
  const struct {
    const char* text;
    int angleMode;
    double x;
    double y;
    double expected;
  } cases[] = {
      {"x-2460100", kRadians, 2460100.25, 0, 0.25},
      {"x*1000-1234567", kRadians, 1234.5678, 0, 0.8},
      {"sin(x)", kDegrees, 1000.123, 0, std::sin(std::fmod(1000.123, 360.0) * std::numbers::pi / 180)},
      {"y*1000-1234567", kRadians, 1, 1234.9876, 420.6},
      {"(x-2460100)*(y-1e-7)", kRadians, 2460100.5, 1.000001e-7, 0.5e-13},
  };
  // Variable mode 1 passes y as well. Kept to six significant digits, x = 1234.5678 would become
  // 1234.57, and x*1000-1234567 would give 3 instead of 0.8.
  for (const auto& c : cases) {
    const Evaluation result = Evaluate(c.text, c.angleMode, c.x, 1, c.y);
    EXPECT_EQ(result.code, 0) << c.text;
    EXPECT_NEAR(result.value, c.expected, std::fabs(c.expected) * 1e-9) << c.text;
  }
}

TEST(EvaluateExpression, VariableModes) {
  EXPECT_EQ(Evaluate("x*y", kRadians, 2, 1, 3).value, 6);
  EXPECT_EQ(Evaluate("y", kRadians, 0, 1, 1.2345678).value, 1.2345678);
  // A zero result has the sign it has when x is 0 or positive: 0*-1 is 0, not -0.
  EXPECT_FALSE(std::signbit(Evaluate("0*-1", kRadians, 0).value));
  EXPECT_TRUE(std::signbit(Evaluate("0*-1", kRadians, -2).value));
  // Under variable mode 0, y is an unknown name and gives code 12.
  EXPECT_EQ(Evaluate("y", kRadians, 0, 0, 1).code, 12);
  // Variable mode -1 makes x an error (code 4), yet "2+3", which uses no variable, still evaluates
  // to 5.
  EXPECT_EQ(Evaluate("x", kRadians, 2, -1).code, 4);
  EXPECT_EQ(Evaluate("2+3", kRadians, 2, -1).value, 5);
}

// The caller's string is lower-cased and stripped of whitespace. A leading or bracketed minus
// becomes "0-", and runs of signs collapse to one: "2-+-3" becomes "2+3".
TEST(EvaluateExpression, NormalisesTheTextInPlace) {
  const struct {
    const char* text;
    const char* normalised;
  } cases[] = {
      {"SIN( X )", "sin(x)"},
      {"-(-2)", "0-(0-2)"},
      {"2+-3", "2-3"},
      {"2---3", "2-3"},
      {"2-+-3", "2+3"},
      {"\tA B", "ab"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    double value = 0;
    EvaluateExpression(0, kRadians, text, value, 0, 0);
    EXPECT_EQ(text, c.normalised) << c.text;
  }
}

// A syntax error returns 12 and leaves the caller's value at 123.
TEST(EvaluateExpression, ResultKeptWhenTheSyntaxCheckFails) {
  std::string text = "2x";
  double value = 123;
  EXPECT_EQ(EvaluateExpression(0, kRadians, text, value, 0, 0), 12);
  EXPECT_EQ(value, 123);
}

// After ProgramSrand(1), rnd(32767) returns the generator's integers in sequence and rnd(1)
// returns 41/32767. This fits rnd(n) scaling the generator's integer by n/32767.
TEST(EvaluateExpression, RndFollowsTheProgramGenerator) {
  ProgramSrand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int r : expected) EXPECT_NEAR(Evaluate("rnd(32767)").value, r, 1e-9);
  ProgramSrand(1);
  EXPECT_NEAR(Evaluate("rnd(1)").value, 41 / 32767.0, 1e-15);
}

TEST(EvaluateExpression, ReadsNoEnvironmentVariables) {
  // setenv and unsetenv are POSIX. The names are defined in both cases and are still rejected with
  // code 12, then removed so no other test sees them.
  setenv("_TREBIN_VALUE", "5", 1);
  setenv("_trebin_value", "5", 1);
  EXPECT_EQ(Evaluate("_TREBIN_VALUE").code, 12);
  EXPECT_EQ(Evaluate("_trebin_value+1").code, 12);
  unsetenv("_TREBIN_VALUE");
  unsetenv("_trebin_value");
}

TEST(GetEvaluatorErrorText, WordsInBothLanguages) {
  const struct {
    int code;
    const char* english;
    const char* norwegian;
  } cases[] = {
      {1, "SYNTAX-ERR", "TEGNFEIL"},         {2, "BRACKET-ERR", "PARENTESFEIL"},
      {3, "DIVZERO-ERR", "DIVNULL FEIL"},    {4, "UNKNOWN-ERR", "UKJENT FEIL"},
      {5, "MAXVAR-ERR", "MAXVAR FEIL"},      {6, "BADFUNC-ERR", "FUNKSJ. FEIL"},
      {7, "ARGUMENT-ERR", "ARGUMENTFEIL"},   {8, "MISS.ARG-ERR", "MANGL. ARGU."},
      {9, "EMPTY-ERR", "TOMFEIL"},           {10, "LOG <=0 ERR", "LOG <=0 FEIL"},
      {11, "UNSPEC.-ERR", "USPES. FEIL"},    {12, "SYNTAX-ERR", "TEGNFEIL"},
      {13, "SYNTAX-ERR", "TEGNFEIL"},        {14, "BRACKET-ERR", "PARENTESFEIL"},
      {15, "NUMBER-ERR", "TALLFEIL"},        {16, "VARIABLE-ERR", "VARIABELFEIL"},
      {17, "MISS.OPERAT.", "MNGL.OPERAT."},  {99, "GEN.PLOT-ERR", "GEN.PLT-FEIL"},
      {0, "", ""},                           {18, "", ""},
      {-1, "", ""},                          {100, "", ""},
  };
  // Language arguments 44 and 0 both give the English word, and 47 gives the Norwegian one. Codes
  // 0, 18, -1 and 100 give an empty string in every language.
  for (const auto& c : cases) {
    EXPECT_EQ(GetEvaluatorErrorText(c.code, 44), c.english) << c.code;
    EXPECT_EQ(GetEvaluatorErrorText(c.code, 0), c.english) << c.code;
    EXPECT_EQ(GetEvaluatorErrorText(c.code, 47), c.norwegian) << c.code;
  }
}

}  // namespace
