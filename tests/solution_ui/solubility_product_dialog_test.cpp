// The solubility-product dialog and its data editor through the driver: the examples, typed cases with a
// common ion, the input checks, the compound list and editing "solprod.dat".
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "platform/driver/inspectors.h"
#include "solution/equilibria_run_functions.h"
#include "tests/support/dialog_fixture.h"

namespace {

// Ids of the tool's compound, ion and water fields.
constexpr int kCompound = 10193, kCation = 10196, kAnion = 10197, kWater = 10215;
// Ids of the input number fields: Ksp, the two ion concentrations and the two common-ion fields.
constexpr int kKsp = 10198, kCationConc = 10200, kAnionConc = 10201, kCommonCation = 10228, kCommonAnion = 10229;
// Ids of solvent, amount, mass and crystal-water fields.
constexpr int kSolvent = 10233, kAmount = 10230, kMass = 10235, kWaterAmount = 10242, kWaterMass = 10243;
// Ids of the fields that show the parsed ion names and their exponents.
constexpr int kCationName = 10223, kAnionName = 10224, kCationExponent = 10225, kAnionExponent = 10226;
// Ids of the fields that show the computed Ksp and ion concentrations.
constexpr int kResultKsp = 10272, kResultCation = 10273, kResultAnion = 10274;
// kFirstExample is the first of six example buttons in sequence, so kFirstExample + n - 1 picks
// example n.
constexpr int kCalculate = 143, kFirstExample = 10247, kOpenEditor = 100;
// Ids in the data editor that kOpenEditor opens.
constexpr int kFormula = 10165, kEnglishName = 10167, kNorwegianName = 10166, kEditorWater = 10214,
              kEditorCation = 10189, kEditorAnion = 10190, kEditorKsp = 10192, kTemperature = 10191;
constexpr int kList = 10120, kBefore = 10173, kAfter = 10174, kDelete = 10144;
constexpr char kDataFile[] = "dats/datfiles/atomdata/solprod.dat";

// The same layout as the data files: nine lines and then a backslash line.
std::string Record(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text + "\\\n";
}
// The fifth line holds crystal water, empty for these two salts; the fourth stays empty.
const std::string kAgClRecord =
    Record({"AgCl", "Silver chloride", "S\xF8lvklorid", "", "", "Ag+", "Cl-", "1.77E-10", "25"});
const std::string kCaF2Record =
    Record({"CaF2", "Calcium fluoride", "Kalsiumfluorid", "", "", "Ca+2", "2F-", "3.9E-11", "25"});

class SolubilityProductDialog : public ToolDialogTest {
 protected:
  // The equation and number fields by id; fields not named stay as they are. No focus moves, so no clearing.
  void Fill(const std::map<int, std::string>& fields) {
    for (const auto& [id, text] : fields) Put(id, text);
  }
  // Returns every box the press raised, in order. An empty vector means the calculation went
  // through.
  std::vector<std::string> Calculate() {
    Click(kCalculate);
    return Boxes();
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> boxes;
    while (const auto box = TakeMessageBox()) boxes.push_back(*box);
    return boxes;
  }
  void SelectCompound(const std::string& key) {
    HWND combo = Driver().Control(kCompound);
    bool found = false;
    // select_text runs in the dialog's thread and passes its result out through the captured
    // reference. Both the call and the match must succeed.
    ASSERT_TRUE(Driver().Do([&] { found = GetDriverInspectors().select_text(combo, key); }));
    ASSERT_TRUE(found) << key;
  }
};

TEST_F(SolubilityProductDialog, TheExamplesFillTheFieldsAndCalculateGivesTheirSolutions) {
  SetLanguage(kLanguageEnglish);
  Open(&RunSolubilityProductDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "SOLUBILITY PRODUCT");
  // The solvent starts at 1; later cases use it as the divisor for amounts per solvent.
  EXPECT_EQ(Text(kSolvent), "1");
  struct Case {
    int example;
    const char *ksp, *cation, *anion, *amount, *cationExponent, *anionExponent;
  };
  // Example 1 has Ksp 1.77E-10 and one of each ion, so each ion is sqrt(1.77E-10) ≈ 1.33041E-05.
  // Example 5 has 2 on the anion: 4s³ = 7.42E-11 gives s = 0.000264717 and an anion of 2s.
  // Examples 4 and 6 divide Ksp by a common anion of 0.1: 1.8E-10 / 0.1 and 7.42E-11 / 0.1².
  const Case cases[] = {
      {1, "1.77E-10", "1.33041E-05", "1.33041E-05", "6.65207E-06", "", ""},
      {2, "5.00004E-51", "2.15444E-17", "1.07722E-17", "1.07722E-17", "2", ""},
      {3, "1.8E-10", "1.34164E-05", "1.34164E-05", "0.0134164", "", ""},
      {4, "1.8E-10", "1.8E-09", "0.1", "1.8E-06", "", ""},
      {5, "7.42E-11", "0.000264717", "0.000529433", "0.000132358", "", "2"},
      {6, "7.42E-11", "7.42E-09", "0.1", "3.71E-09", "", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    Click(kFirstExample + c.example - 1);
    // An example only fills the inputs, so the result is still empty and the calculation
    // afterwards must raise no box.
    EXPECT_EQ(Text(kResultCation), "");  // an example does not calculate
    // This field takes the example's caption here and the compound's English name when a listed
    // salt is chosen.
    EXPECT_EQ(Text(10194), "Example " + std::to_string(c.example));
    EXPECT_EQ(Calculate(), std::vector<std::string>{});
    EXPECT_EQ(Text(kResultKsp), c.ksp);
    EXPECT_EQ(Text(kResultCation), c.cation);
    EXPECT_EQ(Text(kResultAnion), c.anion);
    EXPECT_EQ(Text(kAmount), c.amount);
    EXPECT_EQ(Text(kCationExponent), c.cationExponent);
    EXPECT_EQ(Text(kAnionExponent), c.anionExponent);
  }
  Click(kFirstExample);
  Calculate();
  // 0.000953381 is the amount 6.65207E-06 times about 143.32, the molar mass of AgCl.
  EXPECT_EQ(Text(kMass), "0.000953381");
  EXPECT_EQ(Text(kCationName), "Ag+");
  EXPECT_EQ(Text(kAnionName), "Cl-");
  EXPECT_EQ(Text(kKsp), "1.77E-10");  // the inputs are not rewritten
}

TEST_F(SolubilityProductDialog, TypedSaltsWithAndWithoutACommonIon) {
  Open(&RunSolubilityProductDialog);
  struct Case {
    const char* what;
    std::map<int, std::string> fields;
    const char *cation, *anion, *ksp;
  };
  // Ag2CrO4: 4s³ = 1.1E-12 gives s = 6.50296E-05 and a cation of 2s. CaF2 gives s = 0.000213633,
  // and with the anion given it works back to the same Ksp. With 0.01 M calcium, (0.01 + s)(2s)² =
  // 3.9E-11 is solved exactly: s ≈ 3.12E-05, cation 0.0100312. Fe(OH)3: 2.79E-39 / 0.1³. The 0.1 g
  // case: 0.1 / 143.32 / 2 ≈ 0.000348868, whose square is the Ksp shown.
  const Case cases[] = {
      {"AgCl", {{kCompound, "AgCl"}, {kCation, "Ag+"}, {kAnion, "Cl-"}, {kKsp, "1.8E-10"}},
       "1.34164E-05", "1.34164E-05", "1.8E-10"},
      {"Ag2CrO4", {{kCompound, "Ag2CrO4"}, {kCation, "2Ag+"}, {kAnion, "CrO4-2"}, {kKsp, "1.1E-12"}},
       "0.000130059", "6.50296E-05", "1.1E-12"},
      {"AgCl in 0.1 M NaCl", {{kCompound, "AgCl"}, {kCation, "Ag+"}, {kAnion, "Cl-"}, {kKsp, "1.8E-10"},
       {kCommonAnion, "0.1"}}, "1.8E-09", "0.1", "1.8E-10"},
      {"CaF2 from Ksp", {{kCompound, "CaF2"}, {kCation, "Ca+2"}, {kAnion, "2F-"}, {kKsp, "3.9E-11"}},
       "0.000213633", "0.000427266", "3.9E-11"},
      {"CaF2 from the fluoride", {{kCompound, "CaF2"}, {kCation, "Ca+2"}, {kAnion, "2F-"},
       {kAnionConc, "0.000427266"}}, "0.000213633", "0.000427266", "3.9E-11"},
      {"CaF2 with 0.01 M calcium", {{kCompound, "CaF2"}, {kCation, "Ca+2"}, {kAnion, "2F-"}, {kKsp, "3.9E-11"},
       {kCommonCation, "0.01"}}, "0.0100312", "6.23529E-05", "3.9E-11"},
      {"Fe(OH)3 in 0.1 M OH-", {{kCompound, "Fe(OH)3"}, {kCation, "Fe+3"}, {kAnion, "3OH-"}, {kKsp, "2.79E-39"},
       {kCommonAnion, "0.1"}}, "2.79E-36", "0.1", "2.79E-39"},
      {"1.2 g of AgCl in 2 kg", {{kCompound, "AgCl"}, {kCation, "Ag+"}, {kAnion, "Cl-"}, {kMass, "0.1"},
       {kSolvent, "2"}}, "0.000348868", "0.000348868", "1.21709E-07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from emptied number fields and a solvent of 1, so no value from the case
    // before combines with the new one.
    Fill({{kKsp, ""}, {kCationConc, ""}, {kAnionConc, ""}, {kCommonCation, ""}, {kCommonAnion, ""},
          {kAmount, ""}, {kMass, ""}, {kWater, ""}, {kSolvent, "1"}});
    Fill(c.fields);
    EXPECT_EQ(Calculate(), std::vector<std::string>{});
    EXPECT_EQ(Text(kResultCation), c.cation);
    EXPECT_EQ(Text(kResultAnion), c.anion);
    EXPECT_EQ(Text(kResultKsp), c.ksp);
  }
}

TEST_F(SolubilityProductDialog, CrystalWaterHasItsOwnAmountAndMass) {
  Open(&RunSolubilityProductDialog);
  // 2H2O marks two waters of crystallisation per formula unit.
  Fill({{kCompound, "CaSO4*2H2O"}, {kCation, "Ca+2"}, {kAnion, "SO4-2"}, {kWater, "2H2O"}, {kKsp, "3.14E-5"}});
  EXPECT_EQ(Calculate(), std::vector<std::string>{});
  // sqrt(3.14E-5) ≈ 0.00560357. The water amount is twice that for 2H2O, and both masses are
  // checked against molar masses of 18.0153 and 172.17.
  EXPECT_EQ(Text(kAmount), "0.00560357");
  EXPECT_EQ(Text(kWaterAmount), "0.0112071");
  EXPECT_NEAR(std::stod(Text(kWaterMass)), 0.0112071 * 18.0153, 1e-5);
  EXPECT_NEAR(std::stod(Text(kMass)), 0.00560357 * 172.17, 1e-4);
}

TEST_F(SolubilityProductDialog, BadInputShowsItsMessageAndNoResult) {
  SetLanguage(kLanguageEnglish);
  Open(&RunSolubilityProductDialog);
  const std::string illegalNumber = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
  struct Case {
    const char* what;
    std::map<int, std::string> fields;
    std::string box;  // the start of the one box shown
  };
  // Each box is matched by its start only, so the same illegal-number text covers a negative Ksp,
  // zero, a comma, text and an overflowing product.
  const Case cases[] = {
      {"Ksp and a cation concentration", {{kKsp, "1.8E-10"}, {kCationConc, "1E-5"}},
       "ERRONEOUS USE OF NUMBER FIELD\n\nOnly one"},
      {"a coefficient on the compound", {{kCompound, "2AgCl"}, {kKsp, "1.8E-10"}}, "ILLEGAL COMPUND"},
      {"no solvent", {{kKsp, "1.8E-10"}, {kSolvent, "0"}}, "MISSING SOLVENT"},
      {"a common ion without Ksp", {{kCommonAnion, "0.1"}}, "MISSING SOLUBILITY PRODUCT"},
      {"two common ions", {{kKsp, "1.8E-10"}, {kCommonAnion, "0.1"}, {kCommonCation, "0.1"}},
       "ERRONEOUS USE OF NUMBER FIELD (COMMON ION EFFECT CALC.)"},
      {"Ksp, an ion and a common ion", {{kKsp, "1.8E-10"}, {kAnionConc, "1E-5"}, {kCommonCation, "0.1"}},
       "ERRONEOUS USE OF NUMBER FIELD\n\nFollowing values"},
      {"a negative Ksp", {{kKsp, "-1E-10"}}, illegalNumber},
      {"Ksp 0", {{kKsp, "0"}}, illegalNumber},
      {"a decimal comma", {{kKsp, "1,8E-10"}}, illegalNumber},
      {"text", {{kKsp, "abc"}}, illegalNumber},
      {"a solvent that is no number", {{kKsp, "1.8E-10"}, {kSolvent, "x"}}, illegalNumber},
      {"a product beyond any number", {{kCompound, "Ag2S"}, {kCation, "2Ag+"}, {kAnion, "S-2"},
       {kCationConc, "1E300"}}, illegalNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click(kFirstExample);
    Calculate();
    // The results of example 1 must exist first, so the refusal is seen against earlier output.
    ASSERT_NE(Text(kResultCation), "");
    Fill({{kKsp, ""}, {kSolvent, "1"}});
    Fill(c.fields);
    const std::vector<std::string> boxes = Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(c.box, 0), 0u) << boxes[0];
    // No result shows an infinity as text.
    EXPECT_EQ(Text(kResultKsp).find("INF"), std::string::npos);
  }
  // A result that would not be finite empties the computed fields.
  Fill({{kCompound, "Ag2S"}, {kCation, "2Ag+"}, {kAnion, "S-2"}, {kKsp, ""}, {kCationConc, "1E300"}});
  Calculate();
  EXPECT_EQ(Text(kResultKsp), "");
  EXPECT_EQ(Text(kResultCation), "");
}

// Fe(OH)3 in 0.1 M OH- typed and calculated with Enter, then a number field typed over with what is no number
// (or none above 0) and Enter again, the focus never leaving the field: the refusal takes every result of the
// calculation before with it, and the refused text stays.
TEST_F(SolubilityProductDialog, ARefusedNumberTakesTheResultsOfTheNumbersBeforeWithIt) {
  Open(&RunSolubilityProductDialog);
  // No language is set, and the expected box is the Norwegian one.
  const std::vector<std::string> illegalNumber{
      "TALLFEIL\n\nTREBIN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!"};
  // Every listed field must be empty after the refused Enter.
  const int results[] = {kAmount, kMass, 10231, 10232, 10236, 10237, kResultKsp, kResultCation, kResultAnion,
                         10275, 10276};
  const struct {
    int field;  // where the user types
    const char *typed, *refused;
  } cases[] = {
      {kCommonAnion, "0.1", "-0.5"}, {kCommonAnion, "0.1", "abc"},    {kCommonAnion, "0.1", "0"},
      {kCommonAnion, "0.1", "1e999"}, {kKsp, "2.79E-39", "-2.79E-39"}, {kSolvent, "1", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    Fill({{kCompound, "Fe(OH)3"}, {kCation, "Fe+3"}, {kAnion, "3OH-"}, {kKsp, "2.79E-39"}, {kCommonAnion, "0.1"},
          {kSolvent, "1"}});
    // Enter with the focus still in the field calculates. 2.79E-39 / 0.1³ gives the 2.79E-36
    // checked below.
    Type(c.field, c.typed);
    PressEnter();
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    ASSERT_EQ(Text(kResultCation), "2.79E-36");
    ASSERT_NE(Text(kAmount), "");
    // The refused values are a negative, text, zero and 1e999 (beyond a double's range), then a
    // negative Ksp and a solvent that is no number.
    Type(c.field, c.refused);
    PressEnter();
    EXPECT_EQ(Boxes(), illegalNumber);
    // The refused text stays in its field.
    EXPECT_EQ(Text(c.field), c.refused);
    for (const int id : results) EXPECT_EQ(Text(id), "") << id;
  }
}

// AgCl of example 1 calculated, then each check refuses a press: no result field keeps what the press before
// computed; only what the case typed stays.
TEST_F(SolubilityProductDialog, EveryRefusalLeavesNoResultOfThePressBefore) {
  const int results[] = {kAmount,    kMass,      10231,      10232,         10236,         10237,     kWaterAmount,
                         kWaterMass, kCationName, kAnionName, kCationExponent, kAnionExponent, 10204, 10205,
                         kResultKsp, kResultCation, kResultAnion, 10275,    10276};
  struct Case {
    const char* what;
    std::map<int, std::string> fields;
    const char *english, *norwegian;  // the box's heading
  };
  const Case cases[] = {
      {"the solvent emptied", {{kKsp, "1.77E-10"}, {kSolvent, ""}}, "MISSING SOLVENT",
       "MANGLENDE L\xD8SNINGSMIDDEL"},
      {"an amount in no solvent", {{kAmount, "0.001"}, {kSolvent, ""}}, "MISSING SOLVENT",
       "MANGLENDE L\xD8SNINGSMIDDEL"},
      {"a coefficient on the compound", {{kCompound, "2AgCl"}, {kKsp, "1.77E-10"}}, "ILLEGAL COMPUND",
       "ULOVLIG FORBINDELSE"},
      {"Ksp, an ion and a common ion", {{kKsp, "1.77E-10"}, {kAnionConc, "1E-5"}, {kCommonCation, "0.1"}},
       "ERRONEOUS USE OF NUMBER FIELD", "FEILAKTIG BRUK AV NUMMERFELTER"},
      {"Ksp and an ion", {{kKsp, "1.77E-10"}, {kCationConc, "1E-5"}}, "ERRONEOUS USE OF NUMBER FIELD",
       "FEILAKTIG BRUK AV NUMMERFELTER"},
      {"both ions", {{kCationConc, "1E-5"}, {kAnionConc, "1E-5"}}, "ERRONEOUS USE OF NUMBER FIELD",
       "FEILAKTIG BRUK AV NUMMERFELTER"},
      {"both common ions", {{kKsp, "1.77E-10"}, {kCommonCation, "0.1"}, {kCommonAnion, "0.1"}},
       "ERRONEOUS USE OF NUMBER FIELD (COMMON ION EFFECT CALC.)", "FEILAKTIG PLASSERTE VERDIER VED FELLESIONBEREGNING"},
      {"an ion and a common ion", {{kAnionConc, "1E-5"}, {kCommonCation, "0.1"}},
       "ERRONEOUS USE OF NUMBER FIELD (COMMON ION EFFECT CALC.)", "FEILAKTIG PLASSERTE VERDIER VED FELLESIONBEREGNING"},
      {"a common ion without Ksp", {{kCommonAnion, "0.1"}}, "MISSING SOLUBILITY PRODUCT",
       "MANGLENDE L\xD8SELIGHETSPRODUKT"},
      {"a dissociation out of balance", {{kAnion, "2Cl-"}, {kKsp, "1.77E-10"}}, "BALANCE ERROR IN DISSOC. EXPR.",
       "BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET"},
      {"an illegal number", {{kKsp, "abc"}}, "ILLEGAL NUMBER", "TALLFEIL"},
  };
  // Each language gets a freshly opened dialog, so every heading is checked in both.
  for (const int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SetLanguage(language);
    Open(&RunSolubilityProductDialog);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (language == kLanguageEnglish ? " (English)" : ""));
      Click(kFirstExample);
      ASSERT_EQ(Calculate(), std::vector<std::string>{});
      ASSERT_NE(Text(kMass), "");
      Fill({{kKsp, ""}, {kSolvent, "1"}});
      Fill(c.fields);
      const std::vector<std::string> boxes = Calculate();
      ASSERT_EQ(boxes.size(), 1u);
      // The heading is the text before the first blank line.
      EXPECT_EQ(boxes[0].substr(0, boxes[0].find("\n\n")), language == kLanguageEnglish ? c.english : c.norwegian);
      for (const int id : results) {
        // Fields the case typed itself are exempt; for example, the amount 0.001 stays.
        if (!c.fields.contains(id)) {
          EXPECT_EQ(Text(id), "") << id;
        }
      }
    }
    // IDCANCEL closes the dialog before it is reopened in the other language.
    Click(IDCANCEL);
  }
}

TEST_F(SolubilityProductDialog, AnExponentWithAPointIsAnIllegalNumberInEveryNumberField) {
  SetLanguage(kLanguageEnglish);
  Open(&RunSolubilityProductDialog);
  const std::string illegalNumber = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
  const int fields[] = {kKsp, kCationConc, kAnionConc, kCommonAnion, kCommonCation, kSolvent, kAmount, kMass};
  Fill({{kCompound, "AgCl"}, {kCation, "Ag+"}, {kAnion, "Cl-"}});
  for (const int id : fields) {
    SCOPED_TRACE(id);
    // All other fields are emptied and the solvent set to 1, so the one field holding "1e5.5" is
    // the only number input.
    for (const int field : fields) Put(field, field == kSolvent ? "1" : "");
    Put(id, "1e5.5");
    EXPECT_EQ(Calculate(), std::vector<std::string>{illegalNumber});
    EXPECT_EQ(Text(kResultKsp), "");
  }
}

TEST_F(SolubilityProductDialog, ExtremeValuesFillEveryResultFieldOrAreRefused) {
  SetLanguage(kLanguageEnglish);
  Open(&RunSolubilityProductDialog);
  const std::string illegalNumber = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
  const int computed[] = {10231, 10232, 10236, 10237, kResultKsp, kResultCation, kResultAnion};
  struct Case {
    const char* what;
    std::map<int, std::string> fields;
    bool refused;
    std::vector<int> alsoComputed;  // the fields the input left empty
  };
  // 1E300 and 1E-300 have finite square roots, 1E150 and 1E-150. 1e200 g / 143.32 squares past the
  // double range. 1e300 mol in 1E-300 kg is 1e600. An amount of 1E-150 × 1E-300 kg falls below any
  // double, so these three are refused.
  const Case cases[] = {
      {"Ksp 1E300", {{kKsp, "1E300"}}, false, {kAmount, kMass}},
      {"Ksp 1E-300", {{kKsp, "1E-300"}}, false, {kAmount, kMass}},
      {"solvent 1E-300", {{kKsp, "1.77E-10"}, {kSolvent, "1E-300"}}, false, {kAmount, kMass}},
      {"solvent 1E300", {{kKsp, "1.77E-10"}, {kSolvent, "1E300"}}, false, {kAmount, kMass}},
      {"compound mass 1e200 g", {{kMass, "1e200"}}, true, {}},
      {"compound amount 1e300 mol in 1E-300 kg", {{kAmount, "1e300"}, {kSolvent, "1E-300"}}, true, {}},
      {"Ksp 1E-300 in 1E-300 kg", {{kKsp, "1E-300"}, {kSolvent, "1E-300"}}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click(kFirstExample);
    Calculate();
    ASSERT_NE(Text(kMass), "");
    Fill({{kCompound, "AgCl"}, {kCation, "Ag+"}, {kAnion, "Cl-"}, {kKsp, ""}, {kAmount, ""}, {kMass, ""},
          {kSolvent, "1"}});
    Fill(c.fields);
    EXPECT_EQ(Calculate(), c.refused ? std::vector<std::string>{illegalNumber} : std::vector<std::string>{});
    // The fields always computed, plus those this case left empty.
    std::vector<int> results(std::begin(computed), std::end(computed));
    results.insert(results.end(), c.alsoComputed.begin(), c.alsoComputed.end());
    for (const int id : results) {
      const std::string text = Text(id);
      if (c.refused) {
        EXPECT_EQ(text, "") << id;
        continue;
      }
      char* end = nullptr;
      const double value = std::strtod(text.c_str(), &end);
      // strtod must consume the whole text and give a finite value above zero.
      EXPECT_TRUE(!text.empty() && *end == 0 && std::isfinite(value) && value > 0.0) << id << ": " << text;
    }
  }
}

// A result below the smallest normal double (or 0) is as unshowable as one beyond the largest: every path
// refuses it with the number message and fills no result field.
TEST_F(SolubilityProductDialog, UnderflowedResultsAreRefusedOnEveryPath) {
  SetLanguage(kLanguageEnglish);
  Open(&RunSolubilityProductDialog);
  const std::vector<std::string> illegalNumber{"ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!"};
  struct Case {
    const char* what;
    std::map<int, std::string> fields;
  };
  // An anion of 1E-160 gives Ksp 1E-320 (subnormal) and 1E-170 gives 1E-340 (zero); 1E-200 mol
  // squares to 1E-400. A common ion of 1E+300 leaves 1E-300 / 1E+300 for the other ion.
  const Case cases[] = {
      {"Ksp from an anion of 1E-160 (subnormal)", {{kAnionConc, "1E-160"}}},
      {"Ksp from an anion of 1E-170 (zero)", {{kAnionConc, "1E-170"}}},
      {"Ksp from a cation of 1E-160", {{kCationConc, "1E-160"}}},
      {"Ksp from an amount of 1E-200 mol", {{kAmount, "1E-200"}}},
      {"Ksp from a mass of 1E-200 g", {{kMass, "1E-200"}}},
      {"an amount from a mass of 1E-306 g", {{kMass, "1E-306"}}},
      {"amounts from Ksp 1E-300 in 1E-160 kg", {{kKsp, "1E-300"}, {kSolvent, "1E-160"}}},
      {"Ksp 1E-300 with a common anion of 1E+300", {{kKsp, "1E-300"}, {kCommonAnion, "1E+300"}}},
      {"Ksp 1E-300 with a common cation of 1E+300", {{kKsp, "1E-300"}, {kCommonCation, "1E+300"}}},
      {"Ksp 1E-300 with a common anion in 1E-160 kg", {{kKsp, "1E-300"}, {kCommonAnion, "1"}, {kSolvent, "1E-160"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click(kFirstExample);
    Calculate();
    ASSERT_NE(Text(kResultCation), "");
    Fill({{kKsp, ""}, {kAmount, ""}, {kMass, ""}, {kSolvent, "1"}});
    Fill(c.fields);
    EXPECT_EQ(Calculate(), illegalNumber);
    // The ion names are also expected empty, unlike the balanced case without numbers below.
    for (const int id : {kAmount, kMass, 10231, 10232, 10236, 10237, kResultKsp, kResultCation, kResultAnion,
                         kCationName, kAnionName}) {
      if (!c.fields.contains(id)) {
        EXPECT_EQ(Text(id), "") << id;
      }
    }
  }
}

TEST_F(SolubilityProductDialog, WithoutNumbersOnlyTheIonsOfABalancedEquationRemain) {
  SetLanguage(kLanguageEnglish);
  Open(&RunSolubilityProductDialog);
  // Ag2S with 2Ag+ is balanced. With no numbers, only the ion names and the exponent 2 are filled.
  Fill({{kCompound, "Ag2S"}, {kCation, "2Ag+"}, {kAnion, "S-2"}});
  EXPECT_EQ(Calculate(), std::vector<std::string>{});
  EXPECT_EQ(Text(kCationName), "Ag+");
  EXPECT_EQ(Text(kCationExponent), "2");
  EXPECT_EQ(Text(kAnionName), "S-2");
  for (const int id : {kAmount, kMass, kKsp, kCationConc, kResultKsp, kResultCation, 10204})
    EXPECT_EQ(Text(id), "") << id;

  struct Case {
    const char *compound, *cation, *anion, *box;
  };
  // Against Ag2S, "Ag+" and "1Ag+" both give one silver, so both fail the balance. "Xx" cannot be
  // resolved at all.
  const Case cases[] = {
      {"Ag2S", "Ag+", "S-2", "BALANCE ERROR IN DISSOC. EXPR."},
      {"Ag2S", "1Ag+", "S-2", "BALANCE ERROR IN DISSOC. EXPR."},
      {"Xx", "Ag+", "Cl-", "FORMULA ERROR OR UNSOLVED DISSOC. EXPR."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.compound) + " " + c.cation);
    Fill({{kCompound, c.compound}, {kCation, c.cation}, {kAnion, c.anion}, {kKsp, "1E-20"}});
    const std::vector<std::string> boxes = Calculate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(c.box, 0), 0u) << boxes[0];
    EXPECT_EQ(Text(kCationName), "");
    EXPECT_EQ(Text(kResultCation), "");
  }
}

TEST_F(SolubilityProductDialog, TypingIntoANumberFieldClearsTheFieldsItCannotBeCombinedWith) {
  Open(&RunSolubilityProductDialog);
  Click(kFirstExample + 3);  // Ksp and a common anion
  Calculate();
  // A common cation clears the common anion and every result but keeps Ksp. Typing an amount then
  // clears Ksp.
  Type(kCommonCation, "0.01");
  EXPECT_EQ(Text(kKsp), "1.8E-10");
  EXPECT_EQ(Text(kCommonAnion), "");
  EXPECT_EQ(Text(kResultCation), "");
  EXPECT_EQ(Text(kAmount), "");
  Type(kAmount, "1");
  EXPECT_EQ(Text(kKsp), "");
}

TEST_F(SolubilityProductDialog, ACommonIonCaseTypedWithTheKeyboardOnly) {
  Open(&RunSolubilityProductDialog);
  // Tab to the field, then type over its selected text.
  auto type_after_tabs = [this](int id, std::string_view text) {
    HWND field = Driver().Control(id);
    // At most 60 tabs, so a field that is never reached fails the assert instead of looping.
    for (int tabs = 0; tabs < 60 && Driver().Focus() != field; ++tabs) STEP(PressKey("Tab"));
    ASSERT_EQ(Driver().Focus(), field) << id;
    STEP(TypeText(text));
  };
  HWND compound = Driver().Control(kCompound);
  // Focus sits in a child of the combo box when the dialog opens, hence IsChild rather than
  // equality.
  ASSERT_TRUE(Driver().Call([compound] { return IsChild(compound, GetFocus()) != FALSE; }));  // the first stop
  STEP(TypeText("AgCl"));
  type_after_tabs(kCation, "Ag+");
  type_after_tabs(kAnion, "Cl-");
  type_after_tabs(kKsp, "1.8E-10");
  type_after_tabs(kCommonAnion, "0.1");  // through 10200, 10201 and 10228
  // Passing through the ion fields without typing left Ksp as it was.
  EXPECT_EQ(Text(kKsp), "1.8E-10");
  HWND calculate = Driver().Control(kCalculate);
  for (int tabs = 0; tabs < 60 && Driver().Focus() != calculate; ++tabs) STEP(PressKey("Tab"));
  PressEnter();
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  EXPECT_EQ(Text(kKsp), "1.8E-10");
  EXPECT_EQ(Text(kCommonAnion), "0.1");
  EXPECT_EQ(Text(kResultCation), "1.8E-09");
  EXPECT_EQ(Text(kResultAnion), "0.1");

  // Backwards from the common cation: the common anion stays too.
  type_after_tabs(kKsp, "1.8E-10");
  for (int tabs = 0; tabs < 60 && Driver().Focus() != Driver().Control(kCommonCation); ++tabs) {
    STEP(PressKey("Shift+Tab"));
  }
  // One more Shift+Tab leaves the common cation without typing in it, and the common anion must
  // survive that.
  STEP(PressKey("Shift+Tab"));
  EXPECT_EQ(Text(kCommonAnion), "0.1");
  EXPECT_EQ(Text(kKsp), "1.8E-10");
}

TEST_F(SolubilityProductDialog, TheListComesFromTheDataFileAndASelectionIsCalculated) {
  // Two records after the leading separator; the combo lists both.
  WriteData(kDataFile, "\\\n" + kAgClRecord + kCaF2Record);
  Open(&RunSolubilityProductDialog);
  // Choosing an entry fills the inputs from its record and calculates at once, giving the same
  // cation as the typed CaF2 case.
  SelectCompound("CaF2");
  EXPECT_EQ(Text(kCompound), "CaF2");
  EXPECT_EQ(Text(10194), "Calcium fluoride");
  EXPECT_EQ(Text(10199), "25");
  EXPECT_EQ(Text(kKsp), "3.9E-11");
  EXPECT_EQ(Text(kResultCation), "0.000213633");
  EXPECT_EQ(Text(kAnionExponent), "2");
}

TEST_F(SolubilityProductDialog, TheEditorStoresBalancedRecordsOnly) {
  WriteData(kDataFile, "\\\n" + kAgClRecord);
  Open(&RunSolubilityProductDialog);
  Click(kOpenEditor);
  EXPECT_EQ(Driver().Text(Dialog()), "L\xD8SELIGHETSPRODUKT - L\xD8SELIGHETSDATA");
  EXPECT_EQ(ListItems(kList), std::vector<std::string>{"AgCl"});
  DoubleClickListItem(kList, 0);
  EXPECT_EQ(Text(kEditorCation), "Ag+");
  EXPECT_EQ(Text(kEditorKsp), "1.77E-10");

  const auto fill = [this](const char* formula, const char* cation, const char* anion, const char* water,
                           const char* ksp) {
    Put(kFormula, formula);
    Put(kEnglishName, std::string(formula) + " salt");
    Put(kNorwegianName, std::string(formula) + " salt");
    Put(kEditorCation, cation);
    Put(kEditorAnion, anion);
    Put(kEditorWater, water);
    Put(kEditorKsp, ksp);
    // Temperature is typed with spaces and expected back as "25".
    Put(kTemperature, " 25 ");
  };
  fill("AgBr", "Ag+", "Br-", "", "5.35E-13");
  PressEnter();  // the default button: Before
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  // The double-clicked AgCl is still selected, so Before puts AgBr ahead of it. AgBr then stays
  // selected, so After puts the next salt at index 1.
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"AgBr", "AgCl"}));
  EXPECT_EQ(Text(kTemperature), "25");
  fill("CaSO4*2H2O", "Ca+2", "SO4-2", "2H2O", "3.14E-5");
  Click(kAfter);
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"AgBr", "CaSO4*2H2O", "AgCl"}));
  EXPECT_EQ(ReadData(kDataFile),
            "\\\n" + Record({"AgBr", "AgBr salt", "AgBr salt", "", "", "Ag+", "Br-", "5.35E-13", "25"}) +
                Record({"CaSO4*2H2O", "CaSO4*2H2O salt", "CaSO4*2H2O salt", "", "2H2O", "Ca+2", "SO4-2", "3.14E-5",
                        "25"}) +
                kAgClRecord);

  const std::string before = ReadData(kDataFile);
  struct Refusal {
    const char *formula, *cation, *anion, *ksp;
    std::vector<std::string> boxes;  // their first lines
  };
  // A balance error refuses the store, and with a comma in Ksp a number box follows it. Ksp 0
  // alone gives only the number box, and a formula already listed is a duplicate.
  const Refusal refusals[] = {
      {"Ag2S", "Ag+", "S-2", "6E-51", {"INGEN LAGRING! BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET"}},
      {"Xx", "Ag+", "Cl-", "1E-10", {"INGEN LAGRING! FORMELFEIL I ELLER UL\xD8SBART DISSOSIASJONSUTTRYKK"}},
      {"Ag2S", "Ag+", "S-2", "6,0E-51",
       {"INGEN LAGRING! BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET", "TALLFEIL"}},
      {"AgI", "Ag+", "I-", "0", {"TALLFEIL"}},
      {"AgBr", "Ag+", "Br-", "5E-13", {"DUPLIKASJONSADVARSEL"}},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.formula);
    fill(refusal.formula, refusal.cation, refusal.anion, "", refusal.ksp);
    Click(kBefore);
    std::vector<std::string> firstLines;
    while (const auto box = TakeMessageBox()) firstLines.push_back(box->substr(0, box->find('\n')));
    EXPECT_EQ(firstLines, refusal.boxes);
    EXPECT_EQ(ReadData(kDataFile), before);
  }
  // Deletes the selected second entry, CaSO4*2H2O.
  ClickListItem(kList, 1);
  Click(kDelete);
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"AgBr", "AgCl"}));
  Click(2);
  // The tool reads the file again: the new salt is in its list.
  SelectCompound("AgBr");
  // sqrt(5.35E-13) ≈ 7.31437E-07.
  EXPECT_EQ(Text(kResultCation), "7.31437E-07");
}

TEST_F(SolubilityProductDialog, AFailedRewriteOfTheDataIsReportedAndNothingIsLost) {
  WriteData(std::string(kDataFile) + "/keep", "x");  // a folder where the file should be: no rewrite can work
  SetLanguage(kLanguageEnglish);
  Open(&RunSolubilityProductDialog);
  Click(kOpenEditor);
  // Opening the editor reports the folder as a read error, yet the editor opens with an empty
  // list.
  EXPECT_EQ(TakeMessageBox(),
            "READ ERROR\n\nThe file could not be read:\n" + std::string(kDataFile) + "\n\nIt is a folder.");
  EXPECT_EQ(Driver().Text(Dialog()), "SOLUBILITY PRODUCT - SOLUBILITY DATA");
  Put(kFormula, "AgCl");
  Put(kEditorCation, "Ag+");
  Put(kEditorAnion, "Cl-");
  Click(kBefore);
  // The store names the file in its box, the list stays empty, and the folder's content is
  // untouched.
  EXPECT_NE(TakeMessageBox().value_or("").find("solprod.dat"), std::string::npos);
  EXPECT_TRUE(ListItems(kList).empty());
  EXPECT_EQ(ReadData(std::string(kDataFile) + "/keep"), "x");
}

}  // namespace
