// A list file its reader refuses, read again while the dialog is open (the formula list on each drop-down, the
// half-cell lists on activation after an edit): the box naming it comes once for each state of the file while
// the dialog is open, not at every read.
#include <string>

#include "base/regular_file.h"
#include "chemcore/list_changed_flag.h"
#include "chemcore/record_files.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/equilibria_run_functions.h"
#include "platform/controls/control_messages.h"
#include "tests/support/dialog_fixture.h"

namespace {

constexpr int kFormulaCombo = 10193;
constexpr int kLeftList = 10120;
constexpr int kRedoxData = 10293;

const std::string kTooManyLines(kListFilePieceLimit + 1, '\n');
const std::string kTooLarge(kDataFileByteLimit + 1, 'x');

std::string TooManyLinesBox(const std::string& file) {
  return "FOR MANGE LINJER\n\nFilen har for mange linjer til \xE5 bli lest:\n" + file +
         "\n\nEn liste kan ha h\xF8yst 100 000 linjer.";
}
std::string TooLargeBox(const std::string& file) {
  return "FOR STOR FIL\n\nFilen er for stor til \xE5 bli lest:\n" + file +
         "\n\nEn datafil kan v\xE6re p\xE5 h\xF8yst 16 MB (16 777 216 byte).";
}

class UnreadListFile : public ToolDialogTest {
 protected:
  LRESULT ComboCount(int id) {
    HWND combo = Driver().Control(id);
    return Driver().Call([combo] { return SendMessage(combo, CB_GETCOUNT, 0, 0); });
  }
};

TEST_F(UnreadListFile, TheFormulaListSaysItOncePerStateOfTheFile) {
  const struct {
    const char* what;
    RunFunction run;
    const char* file;
    std::string record;
  } dialogs[] = {
      {"solubility product", &RunSolubilityProductDialog, "dats/datfiles/atomdata/solprod.dat",
       "AgCl\nSilver chloride\nS\xF8lvklorid\n\n\nAg+\nCl-\n1.77E-10\n25\n\\\n"},
      {"weak acid/base", &RunWeakAcidBaseDialog, "dats/datfiles/atomdata/acconst.dat",
       "HAc\nAcetic acid\nEddiksyre\n\n\nH+\nAc-\n1.8E-5\n25\n\\\n"},
  };
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.what);
    const std::string file = dialog.file;
    WriteData(file, kTooManyLines);
    Open(dialog.run);
    HWND combo = Driver().Control(kFormulaCombo);
    ASSERT_TRUE(Driver().Do([combo] { SetFocus(combo); }));
    auto dropDown = [&] {
      EXPECT_TRUE(Driver().PressKey("F4")) << Driver().error();
      const auto box = TakeMessageBox();
      EXPECT_TRUE(Driver().PressKey("Escape")) << Driver().error();  // the list closes up
      return box;
    };
    EXPECT_EQ(dropDown(), TooManyLinesBox(file));
    EXPECT_EQ(dropDown(), std::nullopt);
    EXPECT_EQ(dropDown(), std::nullopt);
    WriteData(file, "\\\n" + dialog.record);
    EXPECT_EQ(dropDown(), std::nullopt);
    EXPECT_EQ(ComboCount(kFormulaCombo), 1);
    WriteData(file, kTooManyLines);
    EXPECT_EQ(dropDown(), TooManyLinesBox(file));
    WriteData(file, kTooLarge);
    EXPECT_EQ(dropDown(), TooLargeBox(file));
    EXPECT_EQ(dropDown(), std::nullopt);
    EXPECT_EQ(ComboCount(kFormulaCombo), 0);
    EXPECT_TRUE(Driver().PressKey("Escape"));
  }
}

TEST_F(UnreadListFile, TheHalfCellListsSayItOncePerStateWhenReloadedOnActivation) {
  const std::string file = "dats/datfiles/atomdata/redox.dat";
  // The redox data editor opened and closed after another program left `content`; it says what it reads
  // itself. The edit is as if it had stored one: the lists reload when the dialog is active again.
  auto editElsewhere = [&](const std::string& content) {
    WriteData(file, content);
    Click(kRedoxData);
    TakeMessageBox();
    Driver().Call([] { ListChangedFlag = 1; });
    EXPECT_TRUE(Driver().PressKey("Escape"));
    return TakeMessageBox();
  };
  WriteData(file, kTooManyLines);
  Open(&RunElectrochemistryDialog);
  EXPECT_EQ(TakeMessageBox(), TooManyLinesBox(file));
  EXPECT_EQ(editElsewhere(kTooManyLines), std::nullopt);
  EXPECT_EQ(editElsewhere("\\\nZn+2 + 2e- > Zn\nen\nno\n\n\n\n\n-0.76\n25\n\\\n"), std::nullopt);
  EXPECT_EQ(ListItems(kLeftList), std::vector<std::string>{"Zn+2 + 2e- > Zn"});
  EXPECT_EQ(editElsewhere(kTooLarge), TooLargeBox(file));
  EXPECT_TRUE(ListItems(kLeftList).empty());
  EXPECT_EQ(editElsewhere(kTooLarge), std::nullopt);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
}

}  // namespace
