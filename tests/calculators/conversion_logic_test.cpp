/*
 * Checks ConvertUnits, which reads the number in the source field and returns texts for every
 * other field of the source's group, or a number-error message and no texts. Also checks
 * ConversionGroupFields, which lists a group's field ids. Texts are given as a map from field id
 * to text, and the source is the field that is converted.
 */
#include "calculators/conversion_logic.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chemcore/language.h"

namespace {

using Texts = std::vector<std::pair<int, std::string>>;

// The texts written into `expected`'s fields when `source` holds `input`.
std::map<int, std::string> Convert(int source, const std::string& input) {
  // Collecting into a map lets a case look up the fields it names and count all the fields that
  // were written.
  std::map<int, std::string> written;
  for (const auto& [id, text] : ConvertUnits(source, {{source, input}}).fieldTexts) written[id] = text;
  return written;
}

}  // namespace

TEST(ConvertUnits, ShowsEveryGroupInItsOtherUnits) {
  LanguageCode = kLanguageNorwegian;
  const struct {
    int source;
    std::string input;
    Texts expected;
  } cases[] = {
      {102, "100", {{101, "373.15"}, {103, "212"}}},
      {103, "-40", {{101, "233.15"}, {102, "-40"}}},
      {101, "0", {{102, "-273.15"}, {103, "-459.67"}}},
      {102, "37", {{101, "310.15"}, {103, "98.6"}}},
      // Pressure
      {120, "1", {{111, "101325"}, {114, "760"}, {118, "14.6959"}, {119, "1.01325"}}},
      {113, "1", {{112, "32.174"}}},
      {113, "144", {{118, "1"}}},
      {116, "1", {{115, "12"}}},
      {117, "1", {{114, "25.4"}}},
      {121, "144", {{122, "1"}}},
      {122, "1", {{118, "2240"}}},
      {111, "1e40", {{119, "1E+35"}}},
      {111, "1e-300", {{119, "1E-305"}, {122, "6.4749E-308"}}},
      // Energy
      {154, "1", {{147, "3.6E+06"}, {148, "3.6E+13"}, {152, "859845"}, {153, "3412.14"}}},
      {153, "1", {{151, "1E-05"}}},
      {151, "1", {{153, "100000"}}},
      {150, "1", {{152, "999690"}}},
      {148, "1e7", {{147, "1"}}},
      {149, "1", {{147, "2.68452E+06"}, {154, "0.7457"}}},
      // Power
      {168, "1", {{167, "745.7"}, {169, "1.01387"}}},
      {169, "1", {{167, "735.499"}}},
      // Force
      {194, "1", {{190, "4.44822"}, {193, "16"}, {195, "0.453592"}}},
      {196, "1", {{194, "2240"}}},
      {195, "1", {{191, "980665"}}},
      {192, "1", {{190, "0.138255"}}},
      // Length
      {175, "1", {{171, "1609.34"}, {172, "63360"}, {173, "5280"}, {174, "1760"}}},
      {174, "1", {{172, "36"}}},
      {171, "1 000", {{173, "3280.84"}}},
      // Mass
      {208, "1", {{209, "15432.4"}, {210, "32.1507"}, {211, "2.20462"}}},
      {210, "1", {{209, "480"}}},
      {211, "1", {{209, "7000"}}},
  };
  // Results show six significant digits, with an exponent form such as "3.6E+06" for large and
  // small values. "1 000" shows that a blank inside the number is accepted.
  for (const auto& c : cases) {
    const std::map<int, std::string> written = Convert(c.source, c.input);
    const std::vector<int> group = ConversionGroupFields(c.source);
    // Every other field of the group is written, and the source never is.
    EXPECT_EQ(written.size(), group.size() - 1) << c.source;
    EXPECT_FALSE(written.contains(c.source));
    for (const auto& [id, text] : c.expected) EXPECT_EQ(written.at(id), text) << c.source << " " << c.input;
  }
}

TEST(ConvertUnits, BadNumbersShowTheNumberErrorAndWriteNothing) {
  const struct {
    int source;
    std::map<int, std::string> texts;
  } cases[] = {
      {101, {}},                          // temperature source empty, 103 not a number either
      {102, {{103, "abc"}}},
      {208, {{208, "1,5"}}},
      {208, {{208, "abc"}}},
      {208, {{208, "5-3"}}},
      {208, {{208, "9e306"}}},            // grains beyond the double range
      {111, {{111, "1e400"}}},
      {122, {{122, std::string(40, '1')}}},
  };
  // The message is Norwegian only for language 47; both 44 and 1 get English. An empty source is
  // refused even when another field holds text, as are a decimal comma, letters, an expression and
  // values that leave the double range.
  for (const int language : {47, 44, 1}) {
    LanguageCode = language;
    for (const auto& c : cases) {
      const ConversionResult result = ConvertUnits(c.source, c.texts);
      EXPECT_TRUE(result.fieldTexts.empty()) << c.source;
      EXPECT_EQ(result.message, language == 47 ? "TALLFEIL\n\n" : "NUMBER ERROR\n\n");
    }
  }
  // LanguageCode is global, so it is set back for the tests that follow.
  LanguageCode = kLanguageNorwegian;
}

TEST(ConvertUnits, OnlyTheSourceFieldConverts) {
  // An empty source, or a filled field that is not the source, does nothing.
  for (const auto& [source, texts] : std::vector<std::pair<int, std::map<int, std::string>>>{
           {120, {{111, "1"}}}, {0, {{111, "1"}}}, {101, {{103, "12"}}}}) {
    const ConversionResult result = ConvertUnits(source, texts);
    EXPECT_TRUE(result.fieldTexts.empty());
    EXPECT_TRUE(result.message.empty());
  }
  // The group of field 112 has 12 fields, and 104 belongs to no group.
  EXPECT_EQ(ConversionGroupFields(112).size(), 12u);
  EXPECT_EQ(ConversionGroupFields(102), (std::vector<int>{101, 102, 103}));
  EXPECT_TRUE(ConversionGroupFields(104).empty());
}
