/*
 * Checks SolveGasEquation, which takes a group number and the field texts and finds the one field
 * of the group that is empty or not a number. It returns that field's id and the computed text, or
 * field id 0 and a message in the user's language. GasEquationGroupOf maps a field id to its
 * group, or 0 for none.
 */
#include "calculators/gas_equations_logic.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "chemcore/language.h"

TEST(SolveGasEquation, FillsTheOpenField) {
  LanguageCode = kLanguageNorwegian;
  const struct {
    int group;
    std::map<int, std::string> texts;
    int field;
    std::string text;
  } cases[] = {
      {1, {{101, "1"}, {103, "1"}, {104, "273.15"}}, 102, "22.4139"},
      {1, {{102, "10"}, {103, "2"}, {104, "300"}}, 101, "4.92342"},
      {1, {{101, "1"}, {102, "22.4139"}, {104, "273.15"}}, 103, "1"},
      {1, {{101, "1"}, {102, "22.4139"}, {103, "1"}}, 104, "273.15"},
      {2, {{106, "1"}, {107, "10"}, {108, "300"}, {109, "2"}, {111, "600"}}, 110, "10"},
      {2, {{106, "1"}, {107, "10"}, {108, "300"}, {109, "2"}, {111, "300"}}, 110, "5"},
      {2, {{107, "10"}, {108, "300"}, {109, "2"}, {110, "5"}, {111, "300"}}, 106, "1"},
      {2, {{106, "1"}, {108, "300"}, {109, "2"}, {110, "5"}, {111, "300"}}, 107, "10"},
      {2, {{106, "1"}, {107, "10"}, {109, "2"}, {110, "5"}, {111, "300"}}, 108, "300"},
      {2, {{106, "1"}, {107, "10"}, {108, "300"}, {110, "5"}, {111, "300"}}, 109, "2"},
      {2, {{106, "1"}, {107, "10"}, {108, "300"}, {109, "2"}, {110, "5"}}, 111, "300"},
      {3, {{113, "1"}, {114, "32"}, {115, "2"}}, 112, "4"},
      {3, {{112, "4"}, {114, "32"}, {115, "2"}}, 113, "1"},
      {3, {{112, "4"}, {113, "1"}, {115, "2"}}, 114, "32"},
      {3, {{112, "4"}, {113, "1"}, {114, "32"}}, 115, "2"},
      {3, {{112, "abc"}, {113, "1"}, {114, "32"}, {115, "2"}}, 112, "4"},  // a bad field counts as open
      {4, {{117, "2"}, {118, "3"}}, 116, "9"},
      {4, {{116, "9"}, {118, "3"}}, 117, "2"},
      {4, {{116, "9"}, {117, "2"}}, 118, "3"},
      {4, {{117, "2"}, {118, "0"}}, 116, "0"},
      {4, {{116, " 9 "}, {117, "2"}, {118, "1,5"}}, 118, "3"},
  };
  // In group 2, 106*107/108 equals 109*110/111, so 1*10/300 = 2*x/600 gives x = 10. In group 4,
  // 116 is half of 117 times 118 squared, so 2 and 3 give 9. With 116 given as " 9 " and a bad 118
  // of "1,5", field 118 comes out as 3.
  for (const auto& c : cases) {
    const GasSolveResult result = SolveGasEquation(c.group, c.texts);
    EXPECT_EQ(result.fieldId, c.field) << c.group << " " << c.text;
    EXPECT_EQ(result.text, c.text);
    EXPECT_TRUE(result.message.empty()) << result.message;
  }
}

TEST(SolveGasEquation, FailuresWriteNothingAndShowTheirMessage) {
  const std::string count[] = {
      "Ett av feltene skal v\xE6re tomt.\nDe resterende feltene skal inneholde gyldige tallverdier.",
      "One of the fields must be empty.\nThe rest of the fields must contain valid numbers."};
  const std::string denominator[] = {"Beregningsfeil: Nevner=0 !!", "Calculation Error: Denominator=0 !!"};
  const std::string negativeMass[] = {"TALLFEIL\n\nm2 m\xE5 v\xE6re 0 eller st\xF8rre.",
                                      "NUMBER ERROR\n\nm2 must be 0 or above."};
  const std::string negativeEnergy[] = {"TALLFEIL\n\nEk m\xE5 v\xE6re 0 eller st\xF8rre.",
                                        "NUMBER ERROR\n\nEk must be 0 or above."};
  const std::string overflow[] = {"TALLFEIL\n\nn kan ikke beregnes: tallene er for store.",
                                  "NUMBER ERROR\n\nn can not be computed: the numbers are too large."};
  const struct {
    int group;
    std::map<int, std::string> texts;
    const std::string* messages;
  } cases[] = {
      {1, {{101, "1"}, {102, "1"}, {103, "1"}, {104, "1"}}, count},
      {1, {{101, "1"}, {103, "1"}}, count},
      {4, {}, count},
      {1, {{103, "1"}, {104, "273.15"}, {102, "0"}}, denominator},
      {1, {{101, "0"}, {103, "1"}, {104, "273.15"}}, denominator},
      {2, {{106, "1"}, {107, "10"}, {108, "0"}, {110, "5"}, {111, "300"}}, denominator},
      {3, {{113, "1"}, {114, "32"}, {115, "0"}}, denominator},
      {3, {{112, "1"}, {114, "0"}, {115, "2"}}, denominator},
      {4, {{116, "9"}, {118, "0"}}, denominator},
      {4, {{116, "9"}, {117, "0"}}, denominator},
      {3, {{113, "1"}, {114, "-32"}, {115, "2"}}, negativeMass},
      {4, {{116, "-9"}, {117, "2"}}, negativeEnergy},
      {1, {{101, "1e300"}, {102, "1e300"}, {104, "1"}}, overflow},
  };
  // Index 0 of each message pair is Norwegian and 1 is English. A group is refused when it does
  // not have exactly one open field (none, two, or all four are filled), when a divisor is zero,
  // when m2 or Ek is negative, or when a product overflows, as 1e300 times 1e300 does.
  for (const int language : {47, 44}) {
    LanguageCode = language;
    for (const auto& c : cases) {
      const GasSolveResult result = SolveGasEquation(c.group, c.texts);
      // A failure writes no field, so the id is 0.
      EXPECT_EQ(result.fieldId, 0);
      EXPECT_EQ(result.message, c.messages[language == 44 ? 1 : 0]) << c.group;
    }
  }
  LanguageCode = kLanguageNorwegian;
  // Group 0 is no group, so nothing is solved and no message is given.
  EXPECT_EQ(SolveGasEquation(0, {{101, "1"}}).fieldId, 0);
  EXPECT_TRUE(SolveGasEquation(0, {}).message.empty());
}

TEST(SolveGasEquation, FieldsBelongToTheirGroups) {
  const struct {
    int field;
    int group;
  } cases[] = {{101, 1}, {104, 1}, {105, 0}, {106, 2}, {111, 2}, {112, 3}, {115, 3}, {116, 4}, {118, 4}, {119, 0}};
  // The shown groups end at 104, 111, 115 and 118, while 105 and 119 belong to none.
  for (const auto& c : cases) EXPECT_EQ(GasEquationGroupOf(c.field), c.group) << c.field;
}
