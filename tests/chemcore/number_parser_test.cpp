#include <gtest/gtest.h>

#include <string>

#include "chemcore/number_parser.h"

namespace {

struct WholeTextCase {
  const char* text;
  std::uint8_t limits;
  NumberParseCode code;
  double value;
  NumberTypeClass typeClass;  // 1 = unchanged
};

constexpr std::uint8_t kFloat = kNumberFloatLimits;
constexpr std::uint8_t kDouble = kNumberDoubleLimits;

}  // namespace

TEST(ParseNumber, WholeTextCodesValuesAndTypeClasses) {
  const WholeTextCase cases[] = {
      {" 12 5 ", kFloat, 0, 125, 10},     {"-12", kFloat, 0, -12, 9},        {"300", kFloat, 0, 300, 8},
      {"-300", kFloat, 0, -300, 7},       {"70000", kFloat, 0, 70000, 6},    {"3e9", kFloat, 0, 3e9, 6},
      {"-70000", kFloat, 0, -70000, 5},   {"1e10", kFloat, 0, 1e10, 2},      {"1e5", kFloat, 0, 1e5, 6},
      {"1e37", kDouble, 0, 1e37, 2},      {"1e100", kDouble, 0, 1e100, 1},   {"-3e9", kFloat, 0, -3e9, 1},
      {"2.5", kFloat, 0, 2.5, 1},         {"000", kFloat, 0, 0, 10},         {".5", kFloat, 0, 0.5, 1},
      {"1.", kFloat, 0, 1, 10},           {"2.5e-3", kFloat, 0, 0.0025, 1},  {"+.5", kFloat, 0, 0.5, 1},
      {"1.e2", kFloat, 0, 100, 10},       {"1.5.2", kFloat, 10, 0, 1},       {"abc", kFloat, 13, 0, 1},
      {"12a", kFloat, 12, 0, 1},          {"", kFloat, 12, 0, 1},            {".", kFloat, 13, 0, 1},
      {"1e", kFloat, 12, 0, 1},           {"1,5", kFloat, 12, 0, 1},         {"5-3", kFloat, 13, 0, 1},
      {"15-3", kFloat, 13, 0, 1},         {"--5", kFloat, 13, 0, 1},         {"-", kFloat, 13, 0, 1},
      {"1e400", kFloat, 6, 0, 1},         {"1e400", kDouble, 6, 0, 1},       {"1e-400", kDouble, 11, 0, 1},
      {"1.5e36", kFloat, 6, 0, 1},        {"1e-38", kFloat, 6, 0, 1},        {"1e37", kFloat, 6, 0, 1},
      {"0.0e5", kFloat, 11, 0, 1},        {"1e12345", kDouble, 6, 0, 1},     {"1e999", 7, 6, 0, 1},
      {"1e5.5", kDouble, 12, 0, 1},       {"1e5.", kFloat, 12, 0, 1},        {"2E-3.0", kDouble, 12, 0, 1},
      {"1.5e2.7", kDouble, 10, 0, 1},
      {"12345678901234567890123456789012345", kDouble, 6, 0, 1},
      {"1234567890123456789012345678901234", kDouble, 0, 1234567890123456789012345678901234.0, 2},
  };
  for (const WholeTextCase& c : cases) {
    std::string text = c.text;
    std::string cleaned;
    char next = 'x';
    NumberTypeClass typeClass = 1;
    int position = 0;
    double value = -1.0;
    EXPECT_EQ(ParseNumber(text, cleaned, kNumberWholeText, c.limits, next, typeClass, position, value), c.code)
        << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    EXPECT_EQ(typeClass, c.typeClass) << c.text;
  }
}

TEST(ParseNumber, WholeTextRemovesBlanksFromTheCallersText) {
  std::string text = " 12 5 ";
  std::string cleaned;
  char next = 'x';
  NumberTypeClass typeClass = 1;
  int position = 0;
  double value = 0.0;
  ParseNumber(text, cleaned, kNumberWholeText, kFloat, next, typeClass, position, value);
  EXPECT_EQ(text, "125");
  EXPECT_EQ(cleaned, "125");
  EXPECT_EQ(next, '\0');
  EXPECT_EQ(position, 3);
}

TEST(ParseNumber, ContinueModeStopsWhereTheNumberEnds) {
  const struct {
    const char* text;
    int start;
    NumberParseCode code;
    double value;
    char next;
    int position;
  } cases[] = {
      {"2.5g", 0, 0, 2.5, 'g', 4},     {"2Ag+", 0, 0, 2, 'A', 2},       {"H12O", 1, 0, 12, 'O', 4},
      {"Fe2-", 2, 0, 2, '-', 4},       {"2E-3gX", 0, 0, 0.002, 'g', 5}, {"1e5e3", 0, 0, 1e5, 'e', 4},
      {"12Es", 0, 0, 12, 'E', 3},      {"1.5.2x", 0, 10, 0, '2', 4},    {"Cx", 0, 12, 0, 'C', 1},
      {"125-3", 0, 11, 0, '5', 3},     {"7", 5, 12, 0, '\0', 1},       {"1e5.5g", 0, 12, 0, '.', 4},
      {"Ag1e2.5", 2, 12, 0, '.', 6},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    std::string cleaned;
    char next = 'x';
    NumberTypeClass typeClass = 1;
    int position = c.start;
    double value = -1.0;
    EXPECT_EQ(ParseNumber(text, cleaned, kNumberContinue, kFloat, next, typeClass, position, value), c.code)
        << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    EXPECT_EQ(next, c.next) << c.text;
    EXPECT_EQ(position, c.position) << c.text;
    EXPECT_EQ(text, c.text) << "continue mode leaves the text alone";
  }
}

TEST(CheckNumberRange, Codes) {
  constexpr float kMax = 3.402823466E+38f;
  const struct {
    const char* text;
    float minimum;
    float maximum;
    NumberRangeCode code;
  } cases[] = {
      {"12", -kMax, kMax, 0},   {"-12.5", -kMax, kMax, 1}, {"1.5", 1, 1, 1},        {"5", 1, 4, 3},
      {"0.5", 1, 4, 3},         {"-", -kMax, kMax, 2},     {"+5", -kMax, kMax, 2},  {"1x", -kMax, kMax, 2},
      {"?", -kMax, kMax, 4},    {"x", -kMax, kMax, 5},     {"", -kMax, kMax, 6},    {"1.2.3", -kMax, kMax, 7},
      {".", -kMax, kMax, 0},    {"--1", -kMax, kMax, 2},   {"-3", -5, -1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckNumberRange(c.text, c.minimum, c.maximum), c.code) << c.text;
  EXPECT_EQ(CheckNumberRange(std::string(400, '9'), 1, 1), 3) << "beyond double range is outside any range";
}
