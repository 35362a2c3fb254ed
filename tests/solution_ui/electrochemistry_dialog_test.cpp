// The electrochemistry dialog through the driver: examples, picking and turning half cells, the formula rows,
// bad numbers, the options, and the lists following the redox data editor.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1252_literal.h"
#include "chemcore/language.h"
#include "chemcore/list_changed_flag.h"
#include "platform/controls/control_messages.h"
#include "settings/settings.h"
#include "solution/electrochemistry_run_functions.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/second_program.h"

namespace {

// Control ids of the electrochemistry dialog. kRedoxData, 10293, is also the id the second
// program's script clicks to reach the editor.
constexpr int kLeftList = 10120, kRightList = 10283, kLeftTurnCheck = 10296;
constexpr int kEquation1 = 10284, kPotential1 = 10288, kTurn1 = 10294;
constexpr int kEquation2 = 10286, kPotential2 = 10289;
constexpr int kCalculate = 10260, kReaction = 10291, kCellPotential = 10292;
constexpr int kGibbs = 10301, kMinusN = 10298, kGibbsPotential = 10299, kSolveGibbs = 10300;
constexpr int kMinusGibbs = 10304, kTemperature = 10302, kLnK = 10303, kK = 10306, kSolveK = 10305;
constexpr int kRemoveRepeated = 10308, kErase = 10310, kRedoxData = 10293;
// Relative to the test home. The file-changed message in the two-program test names the same path.
constexpr char kRedoxFile[] = "dats/datfiles/atomdata/redox.dat";

// One record in the layout the shipped-file test checks: the equation, two fixed lines, four empty
// lines, the potential, "25", and the closing backslash line.
std::string Record(const char* equation, const char* potential) {
  return std::string(equation) + "\nen\nno\n\n\n\n\n" + potential + "\n25\n\\\n";
}

class ElectrochemistryDialog : public ToolDialogTest {
 protected:
  // Both option globals are set to 0 on the program's side before each test, so each test starts
  // with no half cell turned and no balance option set.
  void SetUp() override {
    ToolDialogTest::SetUp();
    Driver().Call([] {
      HalfCellReverseFlags = 0;
      RedoxBalanceFlags = 0;
    });
  }
  void OpenWithHalfCells() {
    // The file starts with a backslash line and holds Zn before Cu, so both lists show the two
    // half cells in that order.
    WriteData(kRedoxFile, "\\\n" + Record("Zn+2 + 2e- > Zn", "-0.76") + Record("Cu+2 + 2e- > Cu", "0.34"));
    Open(&RunElectrochemistryDialog);
  }
};

TEST_F(ElectrochemistryDialog, ExamplesGiveTheCellReactionPotentialAndGibbsEnergy) {
  SetLanguage(kLanguageEnglish);
  Open(&RunElectrochemistryDialog);
  struct ExampleCase {
    int button;
    const char* reaction;
    const char* potential;
    const char* gibbs;
  };
  const ExampleCase cases[] = {
      {10249, "Br2 + Cu = 2Br- + Cu+2", "0.75", "-144728"},
      {10250, "4Fe+2 + O2 + 4H+ = 4Fe+3 + 2H2O", "0.46", "-177532"},
      {10247, "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O", "", nullptr},
  };
  // An example only fills the half cells; the reaction appears after Calculate. The potential is
  // copied into the Gibbs row. Gibbs = (-n)·96485·E, with n filled by the example: 2·96485·0.75
  // rounds to 144728. The third example has no potential, so its Gibbs step is skipped.
  for (const ExampleCase& c : cases) {
    SCOPED_TRACE(c.button);
    Click(c.button);
    EXPECT_EQ(Text(kReaction), "");
    Click(kCalculate);
    EXPECT_EQ(Text(kReaction), c.reaction);
    EXPECT_EQ(Text(kCellPotential), c.potential);
    EXPECT_EQ(Text(kGibbsPotential), c.potential);
    if (!c.gibbs) continue;
    Click(kSolveGibbs);
    EXPECT_EQ(Text(kGibbs), c.gibbs);
  }
  // Erase empties the fields but puts 298.15 back as the temperature.
  Click(kErase);
  for (const int id : {kReaction, kCellPotential, kGibbs, kMinusN, kEquation1, kEquation2, kPotential1})
    EXPECT_EQ(Text(id), "");
  EXPECT_EQ(Text(kTemperature), "298.15");
}

TEST_F(ElectrochemistryDialog, PickedHalfCellsTurnAndGiveTheDaniellCell) {
  OpenWithHalfCells();
  EXPECT_EQ(ListItems(kLeftList), (std::vector<std::string>{"Zn+2 + 2e- > Zn", "Cu+2 + 2e- > Cu"}));
  EXPECT_EQ(ListItems(kRightList), ListItems(kLeftList));
  // The left turn box sets HalfCellReverseFlags to 1. Each half cell picked from the left list
  // then comes reversed with its potential negated: Cu's 0.34 becomes -0.34.
  Click(kLeftTurnCheck);
  EXPECT_EQ(Driver().Call([] { return HalfCellReverseFlags; }), 1);
  ClickListItem(kLeftList, 1);
  EXPECT_EQ(Text(kEquation1), "Cu > Cu+2 + 2e-");
  EXPECT_EQ(Text(kPotential1), "-0.34");
  ClickListItem(kLeftList, 0);
  EXPECT_EQ(Text(kEquation1), "Zn > Zn+2 + 2e-");
  EXPECT_EQ(Text(kPotential1), "0.76");
  ClickListItem(kRightList, 1);
  EXPECT_EQ(Text(kEquation2), "Cu+2 + 2e- > Cu");
  // A double click computes at once: 0.76 + 0.34 = 1.10, and Zn and Cu+2 are on the left.
  DoubleClickListItem(kRightList, 1);
  EXPECT_EQ(Text(kReaction), "Zn + Cu+2 = Zn+2 + Cu");
  EXPECT_EQ(Text(kCellPotential), "1.10");
  Type(kMinusN, "-2");
  // -2 · 96485 · 1.10 = -212267.
  Click(kSolveGibbs);
  EXPECT_EQ(Text(kGibbs), "-212267");
  Type(kMinusGibbs, "212267");
  // ln K = 212267 / (8.3145 · 298.15) = 85.6271, and K = e^85.6271 = 1.53942E+37.
  Click(kSolveK);
  EXPECT_EQ(Text(kLnK), "85.6271");
  EXPECT_EQ(Text(kK), "1.53942E+37");
  Type(kMinusGibbs, "");
  // From ln K 1000, -ΔG = 1000 · 8.3145 · 298.15 = 2.47897E+06. K = e^1000 lies beyond double
  // range but is still shown.
  Type(kLnK, "1000");
  Click(kSolveK);
  EXPECT_EQ(Text(kMinusGibbs), "2.47897E+06");
  EXPECT_EQ(Text(kK), "1.97007E+434");
  // Turning flips the equation back and negates the potential, 0.76 to -0.76.
  Click(kTurn1);
  EXPECT_EQ(Text(kEquation1), "Zn+2 + 2e- > Zn");
  EXPECT_EQ(Text(kPotential1), "-0.76");
}

TEST_F(ElectrochemistryDialog, BadNumbersShowTheirMessageAndNoResult) {
  OpenWithHalfCells();
  Type(kEquation1, "Zn > Zn+2 + 2e-");
  // "0,76" uses a comma and is no number. The reaction still balances and is shown, while the "9"
  // put in the cell field beforehand is cleared, which proves no stale sum stays.
  Type(kPotential1, "0,76");
  Type(kEquation2, "Cu+2 + 2e- > Cu");
  Type(kPotential2, "0.34");
  Put(kCellPotential, "9");
  PressEnter();
  EXPECT_EQ(TakeMessageBox(), "TALLFEIL\n\nTREBIN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!");
  EXPECT_EQ(Text(kReaction), "Zn + Cu+2 = Zn+2 + Cu");
  EXPECT_EQ(Text(kCellPotential), "");
  // Turning with a bad potential shows a box and leaves the equation and potential as they were.
  Click(kTurn1);
  EXPECT_NE(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(Text(kEquation1), "Zn > Zn+2 + 2e-");
  EXPECT_EQ(Text(kPotential1), "0,76");
  // An equation with two separators cannot be turned. The reaction field shows "..... > ....." and
  // equation 1 is left unchanged.
  Type(kEquation1, "A > B > C");
  Click(kTurn1);
  EXPECT_EQ(Text(kReaction), "..... > .....");
  EXPECT_EQ(Text(kEquation1), "A > B > C");

  const char* box = "BEREGNINGSFEIL\n\nTo av feltene må inneholde tall.\nDet tredje feltet skal være tomt.\n"_cp;
  struct RowCase {
    const char* potential;
    const char* minusN;
    const char* gibbs;
  };
  // The Gibbs row needs exactly two numbers and one empty field. A potential of 0 is refused like
  // an empty one, three filled fields are refused, and "x" is no number. The Gibbs field keeps
  // what was put in it.
  for (const RowCase& row : {RowCase{"0", "-2", ""}, RowCase{"1", "-2", "5"}, RowCase{"", "-2", "x"}}) {
    Put(kGibbsPotential, row.potential);
    Put(kMinusN, row.minusN);
    Put(kGibbs, row.gibbs);
    Click(kSolveGibbs);
    EXPECT_EQ(TakeMessageBox(), box) << row.potential << " " << row.minusN << " " << row.gibbs;
    EXPECT_EQ(Text(kGibbs), row.gibbs);
  }
}

// A point in an exponent makes no number: each field answers as it does for any other text that is none.
TEST_F(ElectrochemistryDialog, AnExponentWithAPointIsNoNumberInAnyNumberField) {
  OpenWithHalfCells();
  Type(kEquation1, "Zn > Zn+2 + 2e-");
  Type(kEquation2, "Cu+2 + 2e- > Cu");
  const std::string illegalNumber =
      "TALLFEIL\n\nTREBIN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!";
  const std::string noNumber =
      "BEREGNINGSFEIL\n\nTo av feltene må inneholde tall.\nDet tredje feltet skal være tomt.\n"_cp;
  struct Case {
    int button;
    std::vector<std::pair<int, const char*>> fields;
    const std::string& box;
  };
  // Calculate and Turn answer with the illegal-number box; the Gibbs and K rows answer with the
  // two-numbers box, as they do for other non-numbers.
  const Case cases[] = {
      {kCalculate, {{kPotential1, "1e5.5"}, {kPotential2, "0.34"}}, illegalNumber},
      {kCalculate, {{kPotential1, "-0.76"}, {kPotential2, "3E-1.5"}}, illegalNumber},
      {kTurn1, {{kPotential1, "1e5.5"}}, illegalNumber},
      {kSolveGibbs, {{kGibbsPotential, "1e5.5"}, {kMinusN, "-2"}, {kGibbs, ""}}, noNumber},
      {kSolveGibbs, {{kGibbsPotential, "1.1"}, {kMinusN, "-2"}, {kGibbs, "1e5."}}, noNumber},
      {kSolveK, {{kTemperature, "3e2.5"}, {kMinusGibbs, "5000"}, {kLnK, ""}}, noNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields[0].second);
    Put(kCellPotential, "");
    // Exactly one box per click; no field is rewritten, and the cell potential stays empty.
    for (const auto& [id, text] : c.fields) Put(id, text);
    Click(c.button);
    EXPECT_EQ(TakeMessageBox(), c.box);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(kCellPotential), "");
    for (const auto& [id, text] : c.fields) EXPECT_EQ(Text(id), text) << id;
  }
}

TEST_F(ElectrochemistryDialog, CellPotentialsOfAnySizeShowAsEveryOtherResult) {
  OpenWithHalfCells();
  Type(kEquation1, "Zn > Zn+2 + 2e-");
  Type(kEquation2, "Cu+2 + 2e- > Cu");
  struct Case {
    const char *potential1, *potential2, *cell;
  };
  // The sum can be as large as 3E+300 without a box. The shown form varies with size: "1.10",
  // "999999.5", "1E+06", "0.003". The Gibbs row receives the same text.
  const Case cases[] = {
      {"0.76", "0.34", "1.10"},         {"1e38", "1e38", "2E+38"},    {"-1e38", "-1e38", "-2E+38"},
      {"999999", "0.5", "999999.5"},   {"1E6", "0", "1E+06"},        {"1e-3", "2e-3", "0.003"},
      {"1.5E300", "1.5E300", "3E+300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.potential1) + " + " + c.potential2);
    Put(kPotential1, c.potential1);
    Put(kPotential2, c.potential2);
    Click(kCalculate);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(kCellPotential), c.cell);
    EXPECT_EQ(Text(kGibbsPotential), c.cell);
  }
}

TEST_F(ElectrochemistryDialog, TheKRowRefusesATemperatureOfZeroKelvinOrBelow) {
  SetLanguage(kLanguageEnglish);
  Open(&RunElectrochemistryDialog);
  const std::string illegalNumber = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
  struct Case {
    const char *temperature, *minusGibbs, *lnK;
    bool refused;
    const char* k;
  };
  // A missing temperature is computed as -ΔG / (8.3145 · ln K), which is refused when negative
  // (5000 over -2). A temperature of 0 with ln K 2.01697 gives 298.15, so K = e^2.01697 = 7.51552.
  // At 298.15, ln K = 5000 / (8.3145 · 298.15) = 2.01697, giving 7.51549.
  const Case cases[] = {
      {"-298.15", "5000", "", true, ""},
      {"-1E-300", "", "2", true, ""},
      {"", "5000", "-2", true, ""},  // the temperature it would take is below 0 K
      {"", "-5000", "2", true, ""},
      {"0", "5000", "2.01697", false, "7.51552"},  // 0 counts as empty: the temperature is computed
      {"298.15", "5000", "", false, "7.51549"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.temperature) + " " + c.minusGibbs + " " + c.lnK);
    Put(kTemperature, c.temperature);
    Put(kMinusGibbs, c.minusGibbs);
    Put(kLnK, c.lnK);
    Put(kK, "");
    Click(kSolveK);
    EXPECT_EQ(TakeMessageBox(), c.refused ? std::optional<std::string>(illegalNumber) : std::nullopt);
    EXPECT_EQ(Text(kK), c.k);
    // Refused rows keep all three fields as typed.
    if (!c.refused) continue;
    EXPECT_EQ(Text(kTemperature), c.temperature);
    EXPECT_EQ(Text(kMinusGibbs), c.minusGibbs);
    EXPECT_EQ(Text(kLnK), c.lnK);
  }
}

// K solved, then a number of its row typed over with what is refused: the K of the numbers before goes with the
// refusal; the fields typed stay.
TEST_F(ElectrochemistryDialog, ARefusedNumberTakesTheKOfTheNumbersBeforeWithIt) {
  Open(&RunElectrochemistryDialog);
  const std::string illegalNumber = "TALLFEIL\n\nTREBIN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!";
  const std::string noNumber =
      "BEREGNINGSFEIL\n\nTo av feltene må inneholde tall.\nDet tredje feltet skal være tomt.\n"_cp;
  // Text that is no number ("abc", "1,5") gets the two-numbers box. An overflowing value ("1e999")
  // or a negative temperature gets the illegal-number box.
  const struct {
    int field;
    const char* refused;
    const std::string& message;
  } cases[] = {{kMinusGibbs, "abc", noNumber}, {kLnK, "1,5", noNumber}, {kMinusGibbs, "1e999", illegalNumber},
               {kTemperature, "-5", illegalNumber}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    Put(kTemperature, "298.15");
    Put(kMinusGibbs, "5000");
    Put(kLnK, "");
    Click(kSolveK);
    ASSERT_EQ(Text(kK), "7.51549");
    Put(c.field, c.refused);
    Click(kSolveK);
    EXPECT_EQ(TakeMessageBox(), c.message);
    EXPECT_EQ(Text(c.field), c.refused);
    EXPECT_EQ(Text(kK), "");
  }
}

// Fields that are right but give a value no number format can hold (beyond double range above or below, or a K
// whose digits a double cannot tell): the number message, and every field as it was.
TEST_F(ElectrochemistryDialog, ResultsBeyondEveryFormatGetTheNumberMessageInBothRows) {
  SetLanguage(kLanguageEnglish);
  Open(&RunElectrochemistryDialog);
  const std::string illegalNumber = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
  struct Case {
    const char* what;
    int button;
    std::array<int, 3> ids;
    std::array<const char*, 3> texts;
  };
  // For the first row, ln K = 5000 / (8.3145 · 1E-300) ≈ 6E+302, and e to that lies beyond any
  // format.
  const std::array<int, 3> kRow{kTemperature, kMinusGibbs, kLnK}, gibbsRow{kGibbsPotential, kMinusN, kGibbs};
  const Case cases[] = {
      {"T 1E-300: ln K 6E+302, K beyond every format", kSolveK, kRow, {"1E-300", "5000", ""}},
      {"T 1E308: -dG beyond double range", kSolveK, kRow, {"1E308", "", "2"}},
      {"T 1E308: ln K below the smallest normal number", kSolveK, kRow, {"1E308", "1", ""}},
      {"T 1E-300: -dG below the smallest normal number", kSolveK, kRow, {"1E-300", "", "1E-10"}},
      {"a temperature below the smallest normal number", kSolveK, kRow, {"", "1E-300", "1E10"}},
      {"a temperature beyond double range", kSolveK, kRow, {"", "1E300", "1E-300"}},
      {"ln K 1E300: K beyond every format", kSolveK, kRow, {"298.15", "", "1E300"}},
      {"ln K 1E12: K's digits beyond a double", kSolveK, kRow, {"298.15", "", "1E12"}},
      {"all three given, K beyond every format", kSolveK, kRow, {"298.15", "5000", "1E300"}},
      {"dG beyond double range", kSolveGibbs, gibbsRow, {"1E300", "-1E10", ""}},
      {"dG below the smallest normal number", kSolveGibbs, gibbsRow, {"1E-300", "-1E-20", ""}},
      {"E0 below the smallest normal number", kSolveGibbs, gibbsRow, {"", "-1E10", "1E-300"}},
      {"-n beyond double range", kSolveGibbs, gibbsRow, {"1E-300", "", "1E300"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (std::size_t i = 0; i < c.ids.size(); ++i) Put(c.ids[i], c.texts[i]);
    Put(kK, "");
    Click(c.button);
    // One box only, with no field changed and K left empty.
    EXPECT_EQ(TakeMessageBox(), illegalNumber);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    for (std::size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(Text(c.ids[i]), c.texts[i]) << c.ids[i];
    EXPECT_EQ(Text(kK), "");
  }
}

// The cell potential is shown with six digits at most; the Gibbs row computes from the sum itself.
TEST_F(ElectrochemistryDialog, TheGibbsRowComputesFromTheCellSumNotItsShownDigits) {
  OpenWithHalfCells();
  Type(kEquation1, "Zn > Zn+2 + 2e-");
  Type(kEquation2, "Cu+2 + 2e- > Cu");
  struct Case {
    const char *potential1, *potential2, *shown, *gibbs;
  };
  // 999999 + 2 = 1000001 shows as "1E+06". Gibbs is -96485 · 1000001 = -9.64851E+10, where the
  // shown 1E+06 would give -9.6485E+10. Likewise 1e-7 shows as "0.000000" but gives -0.0096485.
  const Case cases[] = {
      {"999999", "2", "1E+06", "-9.64851E+10"},
      {"-999999", "-2", "-1E+06", "9.64851E+10"},
      {"1e-7", "0", "0.000000", "-0.0096485"},
      {"0.76", "0.34", "1.10", "-106134"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.potential1) + " + " + c.potential2);
    Put(kPotential1, c.potential1);
    Put(kPotential2, c.potential2);
    Click(kCalculate);
    EXPECT_EQ(Text(kGibbsPotential), c.shown);
    Put(kMinusN, "-1");
    Put(kGibbs, "");
    Click(kSolveGibbs);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(kGibbs), c.gibbs);
  }
  // A potential typed over the sum is taken as typed.
  Put(kGibbsPotential, "2");
  Put(kGibbs, "");
  Click(kSolveGibbs);
  // -1 · 96485 · 2 = -192970.
  EXPECT_EQ(Text(kGibbs), "-192970");
}

TEST_F(ElectrochemistryDialog, TheRemoveOptionRecalculatesAtOnce) {
  SetLanguage(kLanguageEnglish);
  Open(&RunElectrochemistryDialog);
  // The example is loaded first, so checking the remove option has a reaction to redo. The check
  // sets RedoxBalanceFlags to 1 and shows the balanced reaction without a click on Calculate.
  Click(10248);
  Click(kRemoveRepeated);
  EXPECT_EQ(Driver().Call([] { return RedoxBalanceFlags; }), 1);
  EXPECT_EQ(Text(kReaction), "3H2C2O4 + Cr2O7-2 + 8H+ = 6CO2 + 2Cr+3 + 7H2O");
  // H2O on both sides cancels fully, and the error quotes the "? = ?" text that SimplifyEquation
  // writes when nothing is left.
  Type(kEquation1, "H2O > H2O");
  Type(kEquation2, "");
  PressEnter();
  EXPECT_EQ(Text(kReaction), "Error 53 :Species may have been removed i.e. H2O = H2O -->  ? = ?  !");
}

TEST_F(ElectrochemistryDialog, ListsFollowTheRedoxDataEditor) {
  OpenWithHalfCells();
  // Opens the redox data editor. The equation and E0 are typed and stored with no message, and
  // Escape returns to this dialog.
  Click(kRedoxData);
  ASSERT_EQ(Driver().Text(Dialog()), "ELEKTROKJEMI - ELEKTROKJEMISKE DATA");
  Type(10165, "Ag+ + e- > Ag");
  Type(10192, "0.80");
  Click(10174);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  ASSERT_TRUE(Driver().PressKey("Escape"));
  ASSERT_EQ(Driver().Text(Dialog()), "ELEKTROKJEMI");
  // Back in this dialog, both lists show the new half cell second, between Zn and Cu.
  // ListChangedFlag reads 0 afterwards.
  const std::vector<std::string> expected{"Zn+2 + 2e- > Zn", "Ag+ + e- > Ag", "Cu+2 + 2e- > Cu"};
  EXPECT_EQ(ListItems(kLeftList), expected);
  EXPECT_EQ(ListItems(kRightList), expected);
  EXPECT_EQ(Driver().Call([] { return ListChangedFlag; }), 0);
}

// Two programs: while this one shows a half cell picked from a list, the other changes its E0, then deletes it;
// each click on the entry still selected reads it again.
TEST_F(ElectrochemistryDialog, AClickOnTheSelectedHalfCellReadsItAgain) {
  // The script takes the second program from the main window through the menu into this dialog,
  // and clicks 10293 to reach the editor.
  const std::string openRedoxData =
      "expect-window \"TREBIN\"\nmenu 4006\nexpect-window REDOKS\nclick 10293\nexpect-window REDOXDAT\n";
  for (const auto& [list, potential] : {std::pair{kLeftList, kPotential1}, std::pair{kRightList, kPotential2}}) {
    SCOPED_TRACE(list);
    OpenWithHalfCells();
    ClickListItem(list, 1);
    ASSERT_EQ(Text(potential), "0.34");
    // The second program runs on the same home directory, so it edits the same redox.dat. This run
    // stores 1.234 as Cu's E0.
    SecondProgramRun other =
        RunSecondProgram(Home().path(), openRedoxData + "select 10120 1\ntype 10165 \"Cu+2 + 2e- > Cu\"\n"
                                      "type 10192 \"1.234\"\ntype 10191 \"25\"\nclick 10179\nquit\n");
    ASSERT_EQ(other.status, 0) << other.output;
    // Clicking the item that is already selected reads the record again and shows the new E0 with
    // no message.
    ClickListItem(list, 1);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(potential), "1.234");
    // This run deletes the Cu record. The next click finds it gone, names the file in a box, and
    // rereads the list, leaving only Zn.
    other = RunSecondProgram(Home().path(), openRedoxData + "select 10120 1\nclick 10144\nquit\n");
    ASSERT_EQ(other.status, 0) << other.output;
    ClickListItem(list, 1);
    EXPECT_EQ(TakeMessageBox(), "FILEN ER ENDRET\n\nFilen ble endret et annet sted:\ndats/datfiles/atomdata/redox.dat\n\n"
                                "Oppf\xF8ringen finnes ikke lenger;\nlisten er lest p\xE5 nytt.");
    EXPECT_EQ(ListItems(list), std::vector<std::string>{"Zn+2 + 2e- > Zn"});
    // Escape ends the pass, so the next list starts from a freshly opened dialog.
    ASSERT_TRUE(Driver().PressKey("Escape"));
  }
}

TEST_F(ElectrochemistryDialog, EnglishTextsAndOutOfRangeOptionsAsNone) {
  // Set before opening, after SetUp has zeroed both globals.
  Driver().Call([] {
    HalfCellReverseFlags = 9;
    RedoxBalanceFlags = 3;
  });
  SetLanguage(kLanguageEnglish);
  Open(&RunElectrochemistryDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "ELECTROCHEMISTRY");
  EXPECT_EQ(Text(kCalculate), "Calculate");
  EXPECT_EQ(Text(kRedoxData), "Electrochemical data");
  // HalfCellReverseFlags 9 shows as unchecked and is written back as 0. RedoxBalanceFlags 3 checks
  // both kRemoveRepeated and 10309.
  EXPECT_FALSE(Checked(kLeftTurnCheck));
  EXPECT_TRUE(Checked(kRemoveRepeated));
  EXPECT_TRUE(Checked(10309));
  EXPECT_EQ(Driver().Call([] { return HalfCellReverseFlags; }), 0);
}

}  // namespace
