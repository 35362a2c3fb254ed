// The thermochemistry dialog through the driver: balanced equations with their heat term, reaction enthalpy and
// entropy, missing data, the table column, the stored equations, and records added in the data editor.
#include <cmath>

#include "base/numbers.h"
#include "chemcore/language.h"
#include "chemcore/list_changed_flag.h"
#include "chemcore/thermo_data.h"
#include "platform/controls/control_messages.h"
#include "solution/thermochemistry_dlg.h"
#include "solution/thermochemistry_run_functions.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kEquation = 10006, kBalanced = 10003, kTable = 10112, kEnthalpy = 10164, kEntropy = 10182;
constexpr int kCalculate = 100, kColumn = 10178, kList = 10120;
constexpr int kBefore = 10146, kAfter = 10149, kReplace = 10179, kDelete = 10145, kThermoData = 10172;
constexpr char kDataFile[] = "dats/datfiles/atomdata/thermody.dat";
constexpr char kListFile[] = "dats/datfiles/atomdata/thermequ.dat";

std::string Record(const char* key, const char* enthalpy, const char* gibbs, const char* entropy, const char* cp) {
  return std::string("\n") + key + "\nname\nnavn\n1\n" + enthalpy + "\n" + gibbs + "\n" + entropy + "\n" + cp + "\n\\\n";
}

const std::string kData = "\\\n" + Record("H2(g)", "0", "0", "130.68", "28.84") +
                          Record("O2(g)", "0", "0", "205.15", "29.38") +
                          Record("H2O(l)", "-285.83", "-237.13", "69.95", "75.29") +
                          Record("CH4(g)", "-74.87", "-50.75", "186.26", "35.31") +
                          Record("CO2(g)", "-393.51", "-394.36", "213.79", "37.11") +
                          Record("CaCO3(s)", "-1206.92", "-1128.79", "92.9", "81.88") +
                          Record("CaO(s)", "-635.09", "-604.03", "39.75", "42.80") +
                          Record("NaCl(s)", "-411.153", "-384.138", "72.13", "50.5") +
                          Record("NaCl(aq)", "-407.27", "-393.133", "115.5", "-90");

class ThermochemistryDialog : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    Driver().Call([] { ThermoPropertyIndex = 0; });
  }
  void TearDown() override {
    ToolDialogTest::TearDown();
    ThermoPropertyIndex = 0;
  }
  void OpenWith(const std::string& data, const std::string& list = "") {
    WriteData(kDataFile, data);
    if (!list.empty()) WriteData(kListFile, list);
    Open(&RunThermochemistryDialog);
  }
  double Number(int id) { return AtoF(Text(id)); }
};

TEST_F(ThermochemistryDialog, BalancedEquationsWithHeatTermEnthalpyAndEntropy) {
  OpenWith(kData);
  struct ThermoCase {
    const char* input;
    const char* balanced;
    const char* enthalpy;
    const char* entropy;
  };
  const ThermoCase cases[] = {
      {"H2(g)+O2(g)>H2O(l)", "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ", "-571.66 kJ", "-326.61 J/K"},
      {"H2(g) + O2(g) = H2O(l)", "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ", "-571.66 kJ", "-326.61 J/K"},
      {"CH4(g) + O2(g) > CO2(g) + H2O(l)", "CH4(g) + 2O2(g) = CO2(g) + 2H2O(l) + 890.3kJ", "-890.3 kJ",
       "-242.87 J/K"},
      {"CH4(g) + O2(g) > CO2(g) + H2O(l)", "CH4(g) + 2O2(g) = CO2(g) + 2H2O(l) + 890.3kJ", "-890.3 kJ",
       "-242.87 J/K"},
      {"NaCl(s) = NaCl(aq)", "NaCl(s) = NaCl(aq) - 3.883kJ", "3.883 kJ", "43.37 J/K"},
      {"NaCl(aq) = NaCl(s)", "NaCl(aq) = NaCl(s) + 3.883kJ", "-3.883 kJ", "-43.37 J/K"},
      {"CaCO3(s)>\tCaO(s)+CO2(g)", "CaCO3(s) = CaO(s) + CO2(g) - 178.32kJ", "178.32 kJ", "160.64 J/K"},
  };
  for (const ThermoCase& c : cases) {
    SCOPED_TRACE(c.input);
    Put(kEquation, c.input);
    Click(kCalculate);
    EXPECT_EQ(Text(kBalanced), c.balanced);
    EXPECT_EQ(Text(kEnthalpy), c.enthalpy);
    EXPECT_EQ(Text(kEntropy), c.entropy);
  }
  EXPECT_EQ(Text(kTable).substr(0, 12), "CaCO3(s)\t\t\t\t");
  EXPECT_NE(Text(kTable).find("-1206.92"), std::string::npos) << Text(kTable);
}

TEST_F(ThermochemistryDialog, MissingDataShowsQuestionMarksAndError51) {
  SetLanguage(kLanguageEnglish);
  OpenWith(kData);
  Type(kEquation, "H2(g)+Cl2(g)>HCl(g)");
  PressEnter();
  EXPECT_EQ(Text(kBalanced),
            "H2(g) + Cl2(g) = 2HCl(g) + ?kJ......Error 51 :Missing compund data or phase description (g),(l).. !");
  EXPECT_EQ(Text(kEnthalpy), "? kJ");
  EXPECT_EQ(Text(kEntropy), "? J/K");
  Type(kEquation, "H2+O2>H2O");
  PressEnter();
  EXPECT_NE(Text(kBalanced).find("Error 51"), std::string::npos) << Text(kBalanced);
  Type(kEquation, "H2(g)>O2(g)");
  PressEnter();
  EXPECT_EQ(Text(kBalanced).rfind("Error ", 0), 0u) << Text(kBalanced);
  EXPECT_EQ(Text(kTable), "");
  EXPECT_EQ(Text(kEnthalpy), "");
}

TEST_F(ThermochemistryDialog, ShippedDataGiveTextbookCombustionValues) {
  std::filesystem::copy_file(SourceDir() / kDataFile, Home().path() / kDataFile,
                             std::filesystem::copy_options::overwrite_existing);
  Open(&RunThermochemistryDialog);
  struct TextbookCase {
    const char* input;
    double enthalpy;  // kJ
    double entropy;   // J/K
  };
  const TextbookCase cases[] = {
      {"CH4(g)+O2(g)>CO2(g)+H2O(l)", -890.4, -242.8},
      {"C6H12O6(s)+O2(g)>CO2(g)+H2O(l)", -2803.0, 259.0},
  };
  for (const TextbookCase& c : cases) {
    SCOPED_TRACE(c.input);
    Put(kEquation, c.input);
    Click(kCalculate);
    EXPECT_NEAR(Number(kEnthalpy), c.enthalpy, 1.0) << Text(kEnthalpy);
    EXPECT_NEAR(Number(kEntropy), c.entropy, 1.5) << Text(kEntropy);
  }
}

TEST_F(ThermochemistryDialog, TheColumnChoiceRecalculatesAtTheNextPointerMove) {
  SetLanguage(kLanguageEnglish);
  OpenWith(kData);
  HWND combo = Driver().Control(kColumn);
  EXPECT_EQ(Driver().Call([combo] { return SendMessage(combo, CB_GETCOUNT, 0, 0); }), 5);
  const auto choose = [&](int index) {
    ASSERT_TRUE(Driver().Do([combo, index] {
      SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
      SendMessage(GetParent(combo), WM_COMMAND, MAKEWPARAM(kColumn, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    }));
  };
  choose(2);
  EXPECT_EQ(Driver().Call([] { return ThermoRecalcPending; }), 0);  // nothing to recalculate
  Type(kEquation, "H2(g)+O2(g)>H2O(l)");
  PressEnter();
  EXPECT_NE(Text(kTable).find("H2O(l)"), std::string::npos);
  choose(2);
  EXPECT_EQ(Driver().Call([] { return ThermoPropertyIndex; }), 2);
  EXPECT_EQ(Driver().Call([] { return ThermoRecalcPending; }), 1);
  const RECT table = Driver().ScreenRect(Driver().Control(kTable));
  ASSERT_TRUE(Driver().MoveTo({table.left + 5, table.top + 5}));
  EXPECT_EQ(Driver().Call([] { return ThermoRecalcPending; }), 0);
  EXPECT_NE(Text(kTable).find("H2O(l)\t\t\t\t\t-571.66\t\t-474.26\r\n"), std::string::npos) << Text(kTable);
}

TEST_F(ThermochemistryDialog, StoredEquationsAreEditedInTheirFile) {
  OpenWith(kData, "H2(g)+O2(g)>H2O(l)\nCH4(g)+O2(g)>CO2(g)+H2O(l)\n");
  EXPECT_EQ(ListSelection(kList), 0);
  ClickListItem(kList, 1);
  EXPECT_EQ(Text(kEquation), "CH4(g)+O2(g)>CO2(g)+H2O(l)");
  DoubleClickListItem(kList, 1);
  EXPECT_EQ(Text(kBalanced), "CH4(g) + 2O2(g) = CO2(g) + 2H2O(l) + 890.3kJ");
  Driver().Call([] { ListChangedFlag = 0; });
  Type(kEquation, "CaCO3(s)>CaO(s)+CO2(g)");
  Click(kReplace);
  EXPECT_EQ(ReadData(kListFile), "H2(g)+O2(g)>H2O(l)\nCaCO3(s)>CaO(s)+CO2(g)\n");
  EXPECT_EQ(Driver().Call([] { return ListChangedFlag; }), 1);
  Type(kEquation, "h2(G)+o2(G)>h2o(L)");
  Click(kBefore);
  EXPECT_NE(TakeMessageBox().value_or("").find("DUPLIKASJONSADVARSEL"), std::string::npos);
  Click(kDelete);
  Click(kDelete);
  EXPECT_EQ(ReadData(kListFile), "");
  Click(kAfter);
  EXPECT_EQ(ReadData(kListFile), "h2(G)+o2(G)>h2o(L)\n");
}

// The field takes 253 characters for Calculate; the list file stores 251: a longer equation is refused, not cut.
TEST_F(ThermochemistryDialog, AnEquationLongerThanTheListStoresIsRefused) {
  const std::string list = "H2(g)+O2(g)>H2O(l)\n";
  OpenWith(kData, list);
  const std::string equation = "H2(g)+O2(g)>H2O(l)" + std::string(234, ' ') + "X";  // 253 characters
  struct Case {
    int language;
    const char* message;
  };
  for (const Case& c : {Case{kLanguageEnglish, "TEXT TOO LONG\n\nAt most 251 characters in a stored equation!"},
                        Case{kLanguageNorwegian, "FOR LANG TEKST\n\nH\xF8yst 251 tegn i en lagret ligning!"}}) {
    Driver().Call([&c] { LanguageCode = c.language; });
    Put(kEquation, equation);
    ASSERT_EQ(Text(kEquation).size(), 253u);
    Click(kAfter);
    EXPECT_EQ(TakeMessageBox(), c.message);
    EXPECT_EQ(ReadData(kListFile), list);
    EXPECT_EQ(ListItems(kList).size(), 1u);
  }
  Put(kEquation, equation.substr(0, 251));
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(ReadData(kListFile), list + equation.substr(0, 251) + "\n");
}

TEST_F(ThermochemistryDialog, ARecordAddedInTheDataEditorCountsAtTheNextCalculation) {
  SetLanguage(kLanguageEnglish);
  OpenWith(kData);
  Type(kEquation, "CaO(s)+H2O(l)>Ca(OH)2(s)");
  PressEnter();
  EXPECT_NE(Text(kBalanced).find("Error 51"), std::string::npos);
  Click(kThermoData);
  ASSERT_EQ(Driver().Text(Dialog()), "THERMOCHEMISTRY - THERMOCHEMICAL DATA");
  Type(10165, "Ca(OH)2(s)");
  Type(10168, "-986.09");
  Type(10170, "83.39");
  Click(10174);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  ASSERT_TRUE(Driver().PressKey("Escape"));
  Click(kCalculate);
  EXPECT_EQ(Text(kBalanced), "CaO(s) + H2O(l) = Ca(OH)2(s) + 65.17kJ");
  EXPECT_EQ(Text(kEnthalpy), "-65.17 kJ");
}

TEST_F(ThermochemistryDialog, EnglishTexts) {
  SetLanguage(kLanguageEnglish);
  Open(&RunThermochemistryDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "THERMOCHEMISTRY");
  EXPECT_EQ(Text(102), "Compund(state)");
  HWND combo = Driver().Control(kColumn);
  const std::string item = Driver().Call([combo] {
    char text[32] = {};
    SendMessage(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
    return std::string(text);
  });
  EXPECT_EQ(item, "Mass(g)");
}

}  // namespace
