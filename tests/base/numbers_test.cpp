#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <cstdio>

#include "base/numbers.h"

TEST(Numbers, ParseDoubleAcceptsDecimalOnly) {
  const struct {
    const char* text;
    bool valid;
    double value;
  } cases[] = {
      {"1.5", true, 1.5},   {" -2e3 ", true, -2000}, {"+.5", true, 0.5},     {"5.", true, 5},
      {"1E-2", true, 0.01}, {"1e400", false, 0},     {"1e-400", true, 0},    {"inf", false, 0},
      {"nan", false, 0},    {"0x10", false, 0},      {"1,5", false, 0},      {"", false, 0},
      {"-", false, 0},      {".", false, 0},         {"1e", false, 0},       {"12abc", false, 0},
      {"infinity", false, 0}, {"1 2", false, 0},   {"1e5.5", false, 0},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseDouble(c.text);
    EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
    if (parsed && c.valid) {
      EXPECT_DOUBLE_EQ(*parsed, c.value) << c.text;
    }
  }
}

TEST(Numbers, PrefixConversionLikeTheCLibrary) {
  size_t used = 99;
  EXPECT_DOUBLE_EQ(StrToD("  3.25kg", &used), 3.25);
  EXPECT_EQ(used, 6u);
  EXPECT_DOUBLE_EQ(StrToD("1e+", &used), 1.0);
  EXPECT_EQ(used, 1u);
  EXPECT_DOUBLE_EQ(StrToD("nan", &used), 0.0);
  EXPECT_EQ(used, 0u);
  EXPECT_DOUBLE_EQ(StrToD("0x1A", &used), 0.0);
  EXPECT_EQ(used, 1u);
  EXPECT_TRUE(std::isinf(StrToD("9e999")));
  EXPECT_DOUBLE_EQ(AtoF("abc"), 0.0);
  EXPECT_DOUBLE_EQ(AtoF("-7.5e1x"), -75.0);
}

TEST(Numbers, AnExponentThatRunsIntoAPointIsToldApart) {
  const struct {
    const char* text;
    bool runsIntoPoint;
  } cases[] = {
      {"1e5.5", true},  {" -2E-3.", true}, {"1.5e2.7", true}, {"1e5", false}, {"1.5", false},
      {"1e.5", false},  {"1e5 .5", false}, {"x1e5.5", false}, {"", false},    {"12.5.3", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ExponentRunsIntoPoint(c.text), c.runsIntoPoint) << c.text;
}

TEST(Numbers, IntegersSaturate) {
  EXPECT_EQ(AtoI("42abc"), 42);
  EXPECT_EQ(AtoI("  -17"), -17);
  EXPECT_EQ(AtoI("99999999999999999999999"), INT_MAX);
  EXPECT_EQ(AtoI("-99999999999999999999999"), INT_MIN);
  EXPECT_EQ(AtoI("x1"), 0);
  EXPECT_EQ(StrToL("-9223372036854775809"), LONG_MIN);
  EXPECT_EQ(ParseInt(" 12 "), 12);
  EXPECT_EQ(ParseInt("3000000000"), INT_MAX);
  EXPECT_FALSE(ParseInt("1.5").has_value());
  EXPECT_FALSE(ParseInt("").has_value());
  EXPECT_FALSE(ParseInt("0x10").has_value());
}

TEST(Numbers, FormattingLikePrintf) {
  EXPECT_EQ(FormatG(98.0785), "98.0785");
  EXPECT_EQ(FormatG(6.02214076e23), "6.02214E+23");
  EXPECT_EQ(FormatG(1e-5), "1E-05");
  EXPECT_EQ(FormatPrintf("%f|%d|%5.2f", 0.5, -3, 2.0), "0.500000|-3| 2.00");
  EXPECT_EQ(FormatPrintf("%s", std::string(5000, 'x').c_str()).size(), 5000u);
}

// The user's locale (Norwegian uses a decimal comma) must not change any conversion.
TEST(Numbers, NorwegianLocaleChangesNothing) {
  const char* names[] = {"nb_NO.UTF-8", "nb_NO.utf8", "no_NO.UTF-8", "nb_NO.ISO-8859-1"};
  const char* active = nullptr;
  for (const char* name : names)
    if ((active = std::setlocale(LC_ALL, name))) break;
  if (!active) GTEST_SKIP() << "no Norwegian locale installed (the test command installs nb_NO.UTF-8)";
  char cLibrary[32];
  std::snprintf(cLibrary, sizeof cLibrary, "%.1f", 1.5);
  EXPECT_STREQ(cLibrary, "1,5") << "the locale is not active";
  EXPECT_EQ(FormatPrintf("%.1f %G", 1.5, 2.5e-7), "1.5 2.5E-07");
  EXPECT_EQ(ParseDouble("1.5"), 1.5);
  EXPECT_FALSE(ParseDouble("1,5").has_value());
  EXPECT_DOUBLE_EQ(AtoF("2.75"), 2.75);
  std::setlocale(LC_ALL, "C");
}
