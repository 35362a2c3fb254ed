// The thermochemical data editor through the driver: the key checks with every message, the rebuilt key,
// Cal --> J, duplicates, and a rewrite that fails.
#include "base/cp1252_literal.h"
#include "chemcore/language.h"
#include "chemcore/list_changed_flag.h"
#include "platform/controls/control_messages.h"
#include "solution/thermochemistry_run_functions.h"
#include "tests/solution_ui/write_limit.h"
#include "tests/support/dialog_fixture.h"

namespace {

constexpr int kFormula = 10165, kEnglish = 10166, kNorwegian = 10167;
constexpr int kEnthalpy = 10168, kGibbs = 10169, kEntropy = 10170, kHeatCapacity = 10171;
constexpr int kList = 10120, kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144;
constexpr int kErase = 10176, kCalories = 10279;
constexpr char kFile[] = "dats/datfiles/atomdata/thermody.dat";

const std::string kOneRecord = "\\\n\nH2O(l)\nWater\nVann\n1\n-285.83\n-237.13\n69.95\n75.29\n\\\n";
const char* kIllegalNumber = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";

class ThermoDataDialog : public ToolDialogTest {
 protected:
  void OpenWith(const std::string& content) {
    WriteData(kFile, content);
    Open(&RunThermoDataDialog);
  }
  std::vector<std::string> TakeMessageBoxes() {
    std::vector<std::string> texts;
    while (auto text = TakeMessageBox()) texts.push_back(*text);
    return texts;
  }
};

TEST_F(ThermoDataDialog, EveryCheckSpeaksBeforeAnythingIsStored) {
  SetLanguage(kLanguageEnglish);
  OpenWith(kOneRecord);
  struct CheckCase {
    const char* formula;
    const char* enthalpy;
    std::vector<std::string> messages;
  };
  const CheckCase cases[] = {
      {"NaCl", "-411.2", {"MISSING PHASE\n\nFormula must contain (s),(l).. e.g. NaCl(s)!"}},
      {"NaCl", "x", {"MISSING PHASE\n\nFormula must contain (s),(l).. e.g. NaCl(s)!", kIllegalNumber}},
      {"Xx(s)", "-411.2", {"UNSPECIFIED FORMULA ERROR"}},
      {"(s)", "1", {"MISSING PHASE\n\nFormula must contain (s),(l).. e.g. NaCl(s)!"}},
      {"NaCl(S)", "1", {"MISSING PHASE\n\nFormula must contain (s),(l).. e.g. NaCl(s)!"}},
      {"NaCl(s)", "-411,2", {kIllegalNumber}},
      {"NaCl(s)", "-4e2.5", {kIllegalNumber}},
      {"H2O (l)", "1", {"DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box formula!\n\n"}},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.formula);
    Type(kFormula, c.formula);
    Type(kEnthalpy, c.enthalpy);
    Click(kAfter);
    EXPECT_EQ(TakeMessageBoxes(), c.messages);
    EXPECT_EQ(ReadData(kFile), kOneRecord);
  }
}

TEST_F(ThermoDataDialog, TheKeyIsStoredWithoutBlanksAndTheRecordInItsLayout) {
  OpenWith(kOneRecord);
  Type(kFormula, "Na Cl(s)");
  Type(kEnglish, "Sodium chloride");
  Type(kNorwegian, "Natriumklorid");
  Type(kEnthalpy, " -411.2");
  Type(kGibbs, "-384.1 ");
  Type(kEntropy, "72.1");
  PressEnter();  // After is the default button
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(Text(kFormula), "NaCl(s)");
  EXPECT_EQ(Text(kEnthalpy), "-411.2");
  EXPECT_EQ(ReadData(kFile),
            kOneRecord + "\nNaCl(s)\nSodium chloride\nNatriumklorid\n1\n-411.2\n-384.1\n72.1\n\n\\\n");
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"H2O(l)", "NaCl(s)"}));
  EXPECT_EQ(ListSelection(kList), 1);

  DoubleClickListItem(kList, 0);
  EXPECT_EQ(Text(kFormula), "H2O(l)");
  EXPECT_EQ(Text(kNorwegian), "Vann");
  EXPECT_EQ(Text(kHeatCapacity), "75.29");
  Type(kHeatCapacity, "75.3");
  Click(kReplace);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_NE(ReadData(kFile).find("69.95\n75.3\n"), std::string::npos);
  ListChangedFlag = 0;
  Click(kDelete);
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"NaCl(s)"}));
  EXPECT_EQ(Driver().Call([] { return ListChangedFlag; }), 0);
  Click(kErase);
  for (const int id : {kFormula, kEnglish, kNorwegian, kEnthalpy, kGibbs, kEntropy, kHeatCapacity})
    EXPECT_EQ(Text(id), "");
}

TEST_F(ThermoDataDialog, CaloriesToJoulesCutsToTheDecimalsTyped) {
  Open(&RunThermoDataDialog);
  Type(kEnthalpy, "-94.05");
  Type(kGibbs, "51.06");
  Type(kEntropy, "1 0");
  Type(kHeatCapacity, "0.5");
  Click(kCalories);
  EXPECT_EQ(Text(kEnthalpy), "-393.76");
  EXPECT_EQ(Text(kGibbs), "213.77");
  EXPECT_EQ(Text(kEntropy), "41");
  EXPECT_EQ(Text(kHeatCapacity), "2.0");
  Type(kEnthalpy, "");
  Type(kGibbs, "1e300");
  Type(kEntropy, "1e400");
  Type(kHeatCapacity, "1e1.5");  // no number: an exponent is whole
  Click(kCalories);
  EXPECT_EQ(Text(kEnthalpy), "");
  EXPECT_EQ(Text(kGibbs), "1e300");
  EXPECT_EQ(Text(kEntropy), "1e400");
  EXPECT_EQ(Text(kHeatCapacity), "1e1.5");
}

TEST_F(ThermoDataDialog, MissingSelectionAndFailedRewriteLeaveTheFile) {
  SetLanguage(kLanguageEnglish);
  OpenWith(kOneRecord);
  HWND list = Driver().Control(kList);
  Driver().Do([list] { SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0); });
  Type(kFormula, "Na Cl(s)");
  Click(kBefore);
  EXPECT_EQ(TakeMessageBox(),
            "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using add/delete options!");
  EXPECT_EQ(Text(kFormula), "Na Cl(s)");
  ClickListItem(kList, 0);
  std::string message;
  {
    const WriteLimit limit(kOneRecord.size());
    Click(kBefore);
    message = TakeMessageBox().value_or("");
  }
  EXPECT_NE(message.find("thermody.dat"), std::string::npos) << message;
  EXPECT_EQ(ReadData(kFile), kOneRecord);
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"H2O(l)"}));
}

TEST_F(ThermoDataDialog, NorwegianTextsStayAndNamesAreLimitedForTheBalancer) {
  OpenWith(kOneRecord);
  EXPECT_EQ(Driver().Text(Dialog()), "TERMOKJEMI - TERMODATA");
  Type(kFormula, "Xx(s)");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), "USPESIFISERT FORMELFEIL");
  Type(kEnglish, std::string(130, 'a'));
  EXPECT_EQ(Text(kEnglish).size(), 118u);
}

}  // namespace
