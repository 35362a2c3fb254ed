// The conversions dialog through the driver: focus a unit field, type a value, press Enter.
#include "calculators/conversion_logic.h"
#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "tests/support/dialog_fixture.h"

namespace {

struct Expected {
  int field;
  const char* text;
};

class ConvertDialog : public ToolDialogTest {
 protected:
  void Convert(int field, std::string_view value) {
    Type(field, value);
    PressEnter();
  }
  void ExpectFields(std::initializer_list<Expected> fields) {
    for (const Expected& expected : fields) EXPECT_EQ(Text(expected.field), expected.text) << "field " << expected.field;
  }
};

TEST_F(ConvertDialog, OpensWithTheKelvinFieldAsSource) {
  Open(&RunConvertDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "KONVERTERINGER");
  EXPECT_EQ(Driver().Focus(), Driver().Control(101));
  EXPECT_EQ(Driver().Call([] { return ConversionSourceField; }), 101);
  EXPECT_EQ(Text(159), "hk t");
}

TEST_F(ConvertDialog, TemperaturesConvertBetweenTheThreeScales) {
  Open(&RunConvertDialog);
  Convert(102, "100");
  ExpectFields({{101, "373.15"}, {103, "212"}});
  Convert(103, "-40");
  ExpectFields({{101, "233.15"}, {102, "-40"}});
  Convert(101, "0");
  ExpectFields({{102, "-273.15"}, {103, "-459.67"}});
  Convert(102, "37");
  ExpectFields({{101, "310.15"}, {103, "98.6"}});
}

TEST_F(ConvertDialog, EachGroupShowsTheValueInItsOtherUnits) {
  struct Case {
    int source;
    const char* value;
    std::vector<Expected> results;
  };
  const Case cases[] = {
      {120, "1", {{111, "101325"}, {114, "760"}, {118, "14.6959"}, {119, "1.01325"}}},
      {122, "1", {{118, "2240"}}},
      {111, "1e40", {{119, "1E+35"}}},
      {154, "1", {{147, "3.6E+06"}, {148, "3.6E+13"}, {152, "859845"}, {153, "3412.14"}}},
      {153, "1", {{151, "1E-05"}}},
      {151, "1", {{153, "100000"}}},
      {150, "1", {{152, "999690"}}},
      {168, "1", {{167, "745.7"}, {169, "1.01387"}}},
      {194, "1", {{190, "4.44822"}, {193, "16"}, {195, "0.453592"}}},
      {175, "1", {{171, "1609.34"}, {172, "63360"}, {173, "5280"}, {174, "1760"}}},
      {171, "1 000", {{173, "3280.84"}}},
      {208, "1", {{209, "15432.4"}, {210, "32.1507"}, {211, "2.20462"}}},
  };
  Open(&RunConvertDialog);
  Convert(101, "300");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Convert(c.source, c.value);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(c.source), c.value);
    for (const Expected& expected : c.results) EXPECT_EQ(Text(expected.field), expected.text) << expected.field;
    EXPECT_EQ(Text(101), "300");  // other groups untouched
  }
}

TEST_F(ConvertDialog, FocusingAFieldEmptiesOnlyTheRestOfItsGroup) {
  Open(&RunConvertDialog);
  Convert(101, "0");
  Convert(111, "5");
  ASSERT_NE(Text(113), "");
  Click(112);
  for (int field = 111; field <= 122; ++field) {
    if (field != 112) {
      EXPECT_EQ(Text(field), "") << field;
    }
  }
  EXPECT_EQ(Text(101), "0");
  EXPECT_EQ(Driver().Call([] { return ConversionSourceField; }), 112);
}

TEST_F(ConvertDialog, BadNumbersShowTheNumberErrorAndChangeNothing) {
  struct Case {
    int language;
    int field;
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {kLanguageNorwegian, 208, "1,5", "TALLFEIL\n\n"},   {kLanguageNorwegian, 208, "abc", "TALLFEIL\n\n"},
      {kLanguageNorwegian, 208, "5-3", "TALLFEIL\n\n"},   {kLanguageNorwegian, 208, "9e306", "TALLFEIL\n\n"},
      {kLanguageNorwegian, 209, "1e-320", nullptr},       {kLanguageEnglish, 102, "abc", "NUMBER ERROR\n\n"},
      {kLanguageEnglish, 101, "1e999", "NUMBER ERROR\n\n"}, {kLanguageEnglish, 171, "-", "NUMBER ERROR\n\n"},
      {kLanguageNorwegian, 208, "1e5.5", "TALLFEIL\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetLanguage(c.language);
    Open(&RunConvertDialog);
    Convert(c.field, c.value);
    const auto message = TakeMessageBox();
    if (c.message) {
      EXPECT_EQ(message, c.message);
      for (int field : ConversionGroupFields(c.field)) {
        if (field != c.field) {
          EXPECT_EQ(Text(field), "") << field;
        }
      }
    }
    for (int field : ConversionGroupFields(c.field)) {
      EXPECT_EQ(Text(field).find("inf"), std::string::npos);
      EXPECT_EQ(Text(field).find("nan"), std::string::npos);
    }
    Click(2);
  }
}

TEST_F(ConvertDialog, EnterInAnEmptyTemperatureGroupIsANumberError) {
  Open(&RunConvertDialog);
  PressEnter();
  EXPECT_EQ(TakeMessageBox(), "TALLFEIL\n\n");
  Click(111);
  PressEnter();  // an empty source in the other groups does nothing
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
}

TEST_F(ConvertDialog, TypingStopsAtTheFieldsWidth) {
  Open(&RunConvertDialog);
  Type(147, std::string(50, '1'));
  EXPECT_GT(Text(147).size(), 8u);
  EXPECT_LE(Text(147).size(), 35u);
}

TEST_F(ConvertDialog, EnglishTextsKeepTheSpellingOfTheLengthTitle) {
  SetLanguage(kLanguageEnglish);
  Open(&RunConvertDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "CONVERSIONS");
  ExpectFields({{2, "Close"}, {207, "Lenght"}, {159, "hp h"}, {164, "kWh"}, {179, "hp"}, {180, "mtr.hp(ch,PS)"},
                {146, "Pressure - Stress - Force/area"}, {158, "erg"}});
}

}  // namespace
