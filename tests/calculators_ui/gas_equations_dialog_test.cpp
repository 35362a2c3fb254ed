// The gas equations dialog through the driver: fill all fields of a group but one and press Enter.
#include "calculators/gas_equations_logic.h"
#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "tests/support/dialog_fixture.h"

namespace {

struct Field {
  int id;
  const char* text;
};

class GasEquationsDialog : public ToolDialogTest {
 protected:
  // Types the fields in order (the last one typed decides the group) and presses Enter.
  void Solve(std::initializer_list<Field> fields) {
    for (const Field& field : fields) Type(field.id, field.text);
    PressEnter();
  }
};

TEST_F(GasEquationsDialog, EachEquationIsSolvedForItsOpenField) {
  struct Case {
    std::vector<Field> fields;
    int open;
    const char* result;
  };
  const Case cases[] = {
      {{{101, "1"}, {103, "1"}, {104, "273.15"}, {102, ""}}, 102, "22.4139"},
      {{{102, "10"}, {103, "2"}, {104, "300"}, {101, ""}}, 101, "4.92342"},
      {{{106, "1"}, {107, "10"}, {108, "300"}, {109, "2"}, {111, "600"}, {110, ""}}, 110, "10"},
      {{{106, "1"}, {107, "10"}, {108, "300"}, {109, "2"}, {111, "300"}, {110, ""}}, 110, "5"},
      {{{113, "1"}, {114, "32"}, {115, "2"}, {112, ""}}, 112, "4"},
      {{{112, "4"}, {113, "1"}, {114, "32"}, {115, ""}}, 115, "2"},
      {{{112, "abc"}, {113, "1"}, {114, "32"}, {115, "2"}}, 112, "4"},
      {{{117, "2"}, {118, "3"}, {116, ""}}, 116, "9"},
      {{{116, "9"}, {117, "2"}, {118, ""}}, 118, "3"},
      {{{116, ""}, {117, "2"}, {118, "0"}}, 116, "0"},
      {{{116, ""}, {117, "2"}, {118, "-3"}}, 116, "9"},
  };
  Open(&RunGasEquationsDialog);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    for (const Field& field : c.fields) Type(field.id, field.text);
    PressEnter();
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(c.open), c.result);
  }
}

TEST_F(GasEquationsDialog, FailuresShowTheirMessageAndChangeNoField) {
  struct Case {
    int language;
    std::vector<Field> fields;
    const char* message;
  };
  const char* const kCountEnglish =
      "One of the fields must be empty.\nThe rest of the fields must contain valid numbers.";
  const Case cases[] = {
      {kLanguageEnglish, {{116, "9"}, {117, ""}, {118, ""}}, kCountEnglish},
      {kLanguageEnglish, {{116, "9"}, {117, "2"}, {118, "3"}}, kCountEnglish},
      {kLanguageNorwegian,
       {{116, "9"}, {117, "2"}, {118, "3"}},
       "Ett av feltene skal v\xE6re tomt.\nDe resterende feltene skal inneholde gyldige tallverdier."},
      {kLanguageNorwegian, {{116, "9"}, {118, "0"}, {117, ""}}, "Beregningsfeil: Nevner=0 !!"},
      {kLanguageEnglish, {{103, "1"}, {104, "273.15"}, {102, "0"}, {101, ""}}, "Calculation Error: Denominator=0 !!"},
      {kLanguageNorwegian, {{101, "1,5"}, {102, "2"}, {104, "1"}, {103, ""}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "comma");
    SetLanguage(c.language);
    Open(&RunGasEquationsDialog);
    for (const Field& field : c.fields) Type(field.id, field.text);
    PressEnter();
    if (c.message) {
      EXPECT_EQ(TakeMessageBox(), c.message);
      for (const Field& field : c.fields) EXPECT_EQ(Text(field.id), field.text) << field.id;
    } else {
      EXPECT_EQ(TakeMessageBox().value_or("").find("Ett av"), 0u);  // "1,5" is no number: two fields open
    }
    Click(2);
  }
}

// Absolute temperatures, pressures, volumes and amounts are above 0, typed or computed; rates of diffusion,
// masses and kinetic energies are not negative (a velocity may be). The box names the field and what it must be.
TEST_F(GasEquationsDialog, TheGasEquationsRefuseImpossibleQuantities) {
  struct Case {
    int language;
    std::vector<Field> fields;
    const char* message;
  };
  const Case cases[] = {
      {kLanguageNorwegian, {{101, "1"}, {103, "1"}, {104, "-300"}, {102, ""}},
       "TALLFEIL\n\nT m\xE5 v\xE6re st\xF8rre enn 0."},
      {kLanguageEnglish, {{101, "1"}, {103, "1"}, {104, "0"}, {102, ""}}, "NUMBER ERROR\n\nT must be above 0."},
      {kLanguageNorwegian, {{101, "-1"}, {103, "1"}, {104, "300"}, {102, ""}},
       "TALLFEIL\n\nP m\xE5 v\xE6re st\xF8rre enn 0."},
      {kLanguageEnglish, {{102, "10"}, {103, "-2"}, {104, "300"}, {101, ""}}, "NUMBER ERROR\n\nn must be above 0."},
      {kLanguageNorwegian, {{101, "1"}, {102, "-22.4"}, {103, "1"}, {104, ""}},
       "TALLFEIL\n\nV m\xE5 v\xE6re st\xF8rre enn 0."},
      {kLanguageEnglish, {{101, "1"}, {102, "0"}, {104, "273.15"}, {103, ""}}, "NUMBER ERROR\n\nV must be above 0."},
      {kLanguageNorwegian, {{101, "1e-300"}, {102, "1e-300"}, {104, "1"}, {103, ""}},
       "TALLFEIL\n\nn m\xE5 v\xE6re st\xF8rre enn 0; beregningen gir 0."},
      {kLanguageEnglish, {{101, "1e-300"}, {102, "1e-300"}, {104, "1"}, {103, ""}},
       "NUMBER ERROR\n\nn must be above 0; the calculation gives 0."},
      {kLanguageNorwegian, {{106, "1"}, {107, "10"}, {108, "-300"}, {109, "2"}, {111, "600"}, {110, ""}},
       "TALLFEIL\n\nT1 m\xE5 v\xE6re st\xF8rre enn 0."},
      {kLanguageEnglish, {{106, "1"}, {107, "0"}, {108, "300"}, {109, "2"}, {111, "600"}, {110, ""}},
       "NUMBER ERROR\n\nV1 must be above 0."},
      {kLanguageNorwegian, {{106, "-1"}, {107, "10"}, {108, "300"}, {109, "2"}, {110, "5"}, {111, ""}},
       "TALLFEIL\n\nP1 m\xE5 v\xE6re st\xF8rre enn 0."},
      {kLanguageEnglish, {{106, "1"}, {107, "10"}, {108, "300"}, {110, "5"}, {111, "-300"}, {109, ""}},
       "NUMBER ERROR\n\nT2 must be above 0."},
      {kLanguageEnglish, {{106, "1"}, {107, "1"}, {108, "1e-200"}, {109, "1e-200"}, {110, "1"}, {111, ""}},
       "NUMBER ERROR\n\nT2 must be above 0; the calculation gives 0."},
      {kLanguageNorwegian, {{112, "4"}, {113, "1"}, {115, "-2"}, {114, ""}},
       "TALLFEIL\n\nm1 m\xE5 v\xE6re 0 eller st\xF8rre."},
      {kLanguageEnglish, {{112, "-4"}, {114, "32"}, {115, "2"}, {113, ""}}, "NUMBER ERROR\n\nv1 must be 0 or above."},
      {kLanguageNorwegian, {{113, "1"}, {114, "-32"}, {115, "2"}, {112, ""}},
       "TALLFEIL\n\nm2 m\xE5 v\xE6re 0 eller st\xF8rre."},
      {kLanguageNorwegian, {{117, "-2"}, {118, "3"}, {116, ""}}, "TALLFEIL\n\nm m\xE5 v\xE6re 0 eller st\xF8rre."},
      {kLanguageEnglish, {{116, "-9"}, {118, "3"}, {117, ""}}, "NUMBER ERROR\n\nEk must be 0 or above."},
      {kLanguageEnglish, {{101, "1e300"}, {102, "1e300"}, {104, "1"}, {103, ""}},
       "NUMBER ERROR\n\nn can not be computed: the numbers are too large."},
      {kLanguageNorwegian, {{101, "1e300"}, {102, "1e300"}, {104, "1"}, {103, ""}},
       "TALLFEIL\n\nn kan ikke beregnes: tallene er for store."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SetLanguage(c.language);
    Open(&RunGasEquationsDialog);
    for (const Field& field : c.fields) Type(field.id, field.text);
    PressEnter();
    EXPECT_EQ(TakeMessageBox(), std::string(c.message));
    for (const Field& field : c.fields) EXPECT_EQ(Text(field.id), field.text) << field.id;
    Click(2);
  }
}

TEST_F(GasEquationsDialog, FocusChoosesTheGroupAndNothingIsEmptied) {
  Open(&RunGasEquationsDialog);
  EXPECT_EQ(Driver().Call([] { return GasEquationGroup; }), 1);
  Type(101, "5");
  Click(117);
  EXPECT_EQ(Driver().Call([] { return GasEquationGroup; }), 4);
  EXPECT_EQ(Text(101), "5");
  Type(110, std::string(60, '7'));  // typing stops at the field's width
  EXPECT_LE(Text(110).size(), 39u);
}

TEST_F(GasEquationsDialog, TheTextsFollowTheLanguage) {
  Open(&RunGasEquationsDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "GASSLIKNINGER");
  EXPECT_EQ(Text(141), "Ideell Gasslov     ");
  EXPECT_EQ(Text(196), "Diffusjon              ");
  Click(2);
  SetLanguage(kLanguageEnglish);
  Open(&RunGasEquationsDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "GAS EQUATIONS");
  EXPECT_EQ(Text(141), "The Ideal Gas Law");
  EXPECT_EQ(Text(164), "Combined Gas Law");
  EXPECT_EQ(Text(196), "Graham's Law Of Diffusion");
  EXPECT_EQ(Text(208), "Kinetic Energy");
  EXPECT_EQ(Text(2), "Close");
}

}  // namespace
