// The lists that show an entry when it is picked open with their first entry highlighted: a click on it shows
// it, and a double click shows it and calculates with it, in both languages.
#include <optional>
#include <string>

#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "solution/thermochemistry_run_functions.h"
#include "tests/support/dialog_fixture.h"

namespace {

using FirstEntryPick = ToolDialogTest;

struct PickList {
  const char* what;
  RunFunction run;
  const char* file;
  const char* englishFile;  // the file it reads in English, when another
  std::string content;
  int list;
  int shownField;
  std::string shown;  // what the field shows of the first entry
  int resultField;    // what a double click calculates
  std::string calculated;  // how its result begins
};

const PickList kLists[] = {
    {"balance", &RunBalanceDialog, "dats/datfiles/atomdata/balequ.dat", nullptr, "H2+O2>H2O\nN2+H2>NH3\n", 10120, 10006,
     "H2+O2>H2O", 10003, "2H2 + O2 = 2H2O"},
    {"thermochemistry", &RunThermochemistryDialog, "dats/datfiles/atomdata/thermequ.dat", nullptr,
     "H2(g)+O2(g)>H2O(l)\nN2(g)+H2(g)>NH3(g)\n", 10120, 10006, "H2(g)+O2(g)>H2O(l)", 10003, "2H2(g) + O2(g) = 2H2O(l)"},
    {"molecular calculator", &RunMolecularCalculatorDialog, "dats/datfiles/atomdata/nomolclc.dat",
     "dats/datfiles/atomdata/enmolclc.dat", "\\\n\nVann\n\n\n\nH2O\n\n\n\n\\\n\nMetan\n\n\n\nCH4\n\n\n\n\\\n", 10120,
     10000, "H2O", 10001, "Form"},
};

TEST_F(FirstEntryPick, AClickOrDoubleClickOnTheHighlightedFirstEntryShowsIt) {
  for (const PickList& list : kLists) {
    for (const int language : {kLanguageNorwegian, kLanguageEnglish}) {
      for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(std::string(list.what) + (language == kLanguageEnglish ? ", English" : ", Norwegian") +
                     (doubleClick ? ", double click" : ", click"));
        const bool english = language == kLanguageEnglish && list.englishFile;
        WriteData(english ? list.englishFile : list.file, list.content);
        SetLanguage(language);
        Open(list.run);
        ASSERT_EQ(TakeMessageBox(), std::nullopt);
        ASSERT_EQ(ListSelection(list.list), 0);
        if (doubleClick) {
          DoubleClickListItem(list.list, 0);
        } else {
          ClickListItem(list.list, 0);
        }
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_NE(Text(list.shownField).find(list.shown), std::string::npos) << Text(list.shownField);
        if (list.resultField != 0) {
          const std::string result = Text(list.resultField);
          EXPECT_EQ(result.find(list.calculated) == 0, doubleClick) << result;
        }
        EXPECT_TRUE(Driver().PressKey("Escape"));
      }
    }
  }
}

}  // namespace
