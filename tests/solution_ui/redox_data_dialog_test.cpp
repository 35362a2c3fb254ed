// The redox data editor through the driver: adding, replacing and deleting records, its checks and messages,
// and a file that cannot be rewritten.
#include <sys/stat.h>
#include <unistd.h>

#include "base/cp1252_literal.h"
#include "chemcore/language.h"
#include "chemcore/list_changed_flag.h"
#include "platform/controls/control_messages.h"
#include "solution/electrochemistry_run_functions.h"
#include "tests/solution_ui/write_limit.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/without_permission_override.h"

namespace {

// Ids of the redox editor's edit fields.
constexpr int kEquation = 10165, kEnglish = 10167, kNorwegian = 10166, kPotential = 10192, kTemperature = 10191;
// Ids of the redox editor's list and buttons.
constexpr int kList = 10120, kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144, kErase = 10176;
constexpr char kFile[] = "dats/datfiles/atomdata/redox.dat";

// Copper then silver. Each record is an equation, two comment lines, four empty lines, potential
// and temperature, closed by a backslash line; the file also opens with one.
const std::string kTwoRecords =
    "\\\nCu+2 + 2e- > Cu\nCopper\nKobber\n\n\n\n\n0.34\n25\n\\\nAg+ + e- > Ag\nSilver\nS\xF8lv\n\n\n\n\n0.80\n25\n\\\n";

class RedoxDataDialog : public ToolDialogTest {
 protected:
  // The data must be written before Open, since the dialog reads the file when it opens.
  void OpenWith(const std::string& content) {
    WriteData(kFile, content);
    Open(&RunRedoxDataDialog);
  }
  // The Norwegian field is not touched, and the English one defaults to empty, so most added
  // records carry no comment.
  void Fill(const char* equation, const char* potential, const char* temperature, const char* english = "") {
    Type(kEquation, equation);
    Type(kPotential, potential);
    Type(kTemperature, temperature);
    Type(kEnglish, english);
  }
};

TEST_F(RedoxDataDialog, AfterStoresTheRecordBehindTheSelectedOneWithCleanNumbers) {
  OpenWith(kTwoRecords);
  ClickListItem(kList, 1);
  // The flag is reset inside the dialog's thread through Driver().Call, so the 1 read at the end
  // can only come from this add.
  Driver().Call([] { ListChangedFlag = 0; });
  // The trailing space after -0.76 is expected to be gone both in the file and in the field.
  Fill("Zn+2 + 2e- > Zn", "-0.76 ", "25");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  // After places the record behind the selected silver record, the last one, so it ends the file.
  // With both comments empty it has six empty lines between equation and potential.
  EXPECT_EQ(ReadData(kFile), kTwoRecords + "Zn+2 + 2e- > Zn\n\n\n\n\n\n\n-0.76\n25\n\\\n");
  EXPECT_EQ(Text(kPotential), "-0.76");
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"Cu+2 + 2e- > Cu", "Ag+ + e- > Ag", "Zn+2 + 2e- > Zn"}));
  // The new entry becomes the selection, at index 2.
  EXPECT_EQ(ListSelection(kList), 2);
  EXPECT_EQ(Driver().Call([] { return ListChangedFlag; }), 1);
}

TEST_F(RedoxDataDialog, RefusedAdditionsLeaveTheFileAlone) {
  SetLanguage(kLanguageEnglish);
  OpenWith(kTwoRecords);
  struct RefusalCase {
    const char* equation;
    const char* potential;
    const char* temperature;
    const char* message;
  };
  // Duplicates are found regardless of letter case: "CU+2 + 2E- > CU" matches "Cu+2 + 2e- > Cu".
  // Text, a decimal comma and 1e999 (beyond a double's range) all give the same number message.
  const RefusalCase cases[] = {
      {"CU+2 + 2E- > CU", "0.3", "25",
       "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box equation!\n\n"},
      {"Zn+2 + 2e- > Zn", "abc", "25", "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!"},
      {"Zn+2 + 2e- > Zn", "-0,76", "25", "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!"},
      {"Zn+2 + 2e- > Zn", "-0.76", "1e999", "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.equation);
    Fill(c.equation, c.potential, c.temperature);
    Click(kBefore);
    EXPECT_EQ(TakeMessageBox(), c.message);
    EXPECT_EQ(ReadData(kFile), kTwoRecords);
  }
  HWND list = Driver().Control(kList);
  // LB_SETCURSEL with -1 clears the list's selection in the dialog's thread, so After has no
  // record to place the new one behind.
  Driver().Do([list] { SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0); });
  Fill("Zn+2 + 2e- > Zn", "-0.76", "25");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(),
            "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!");
  EXPECT_EQ(ReadData(kFile), kTwoRecords);
}

TEST_F(RedoxDataDialog, AnEmptyOrOverlongEquationIsRefusedWithAMessage) {
  // 250 characters: read whole, longer than the equation field stores.
  const std::string longEquation = std::string(150, 'A') + " > " + std::string(97, 'B');
  const std::string longRecord = longEquation + "\nLong\nLang\n\n\n\n\n0.1\n25\n\\\n";
  struct Case {
    int language;
    const char* equation;  // nullptr: the long equation of the file's third record, loaded by a double click
    const char* message;
  };
  // An equation of spaces counts as empty, like an empty one. The overlong cases load the file's
  // third record instead of typing it.
  const Case cases[] = {
      {kLanguageEnglish, "", "EMPTY EQUATION\n\nThe equation field must hold a half reaction!"},
      {kLanguageNorwegian, "   ", "TOM LIGNING\n\nLigningsfeltet m\xE5 inneholde en halvreaksjon!"},
      {kLanguageEnglish, nullptr,
       "TEXT TOO LONG\n\nAt most 93 characters in the equation,\n251 in a comment and 35 in a number field!"},
      {kLanguageNorwegian, nullptr,
       "FOR LANG TEKST\n\nH\xF8yst 93 tegn i ligningen,\n251 i en kommentar og 35 i et tallfelt!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation ? c.equation : "long");
    SetLanguage(c.language);
    OpenWith(kTwoRecords + longRecord);
    if (c.equation) {
      Fill(c.equation, "0.1", "25");
    } else {
      DoubleClickListItem(kList, 2);
      // The premise is checked first: the loaded field holds more than the 93 characters the
      // message names, so the text was not cut on loading.
      ASSERT_GT(Text(kEquation).size(), 93u);
    }
    // Each of the three storing buttons gives the same refusal and leaves both the file and the
    // three-entry list unchanged.
    for (const int operation : {kBefore, kAfter, kReplace}) {
      Click(operation);
      EXPECT_EQ(TakeMessageBox(), c.message) << operation;
      EXPECT_EQ(ReadData(kFile), kTwoRecords + longRecord);
      EXPECT_EQ(ListItems(kList).size(), 3u);
    }
    // Id 2 closes the dialog so the next case reopens it in its own language.
    Click(2);
  }
}

TEST_F(RedoxDataDialog, ReplaceLoadsEditsAndKeepsItsPlace) {
  OpenWith(kTwoRecords);
  DoubleClickListItem(kList, 0);
  EXPECT_EQ(Text(kEquation), "Cu+2 + 2e- > Cu");
  EXPECT_EQ(Text(kEnglish), "Copper");
  EXPECT_EQ(Text(kNorwegian), "Kobber");
  EXPECT_EQ(Text(kPotential), "0.34");
  EXPECT_EQ(Text(kTemperature), "25");
  // A leading backslash is stored as a space: "\\kobber" is written as " kobber" in the file.
  Type(kNorwegian, "\\kobber");
  Type(kPotential, "0.3419");
  Click(kReplace);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(ReadData(kFile),
            "\\\nCu+2 + 2e- > Cu\nCopper\n kobber\n\n\n\n\n0.3419\n25\n\\\nAg+ + e- > Ag\nSilver\nS\xF8lv\n\n\n\n\n0.80\n25\n\\\n");
  // Replace keeps the replaced record selected at its old index.
  EXPECT_EQ(ListSelection(kList), 0);
  // Erase empties all five edit fields.
  Click(kErase);
  for (const int id : {kEquation, kEnglish, kNorwegian, kPotential, kTemperature}) EXPECT_EQ(Text(id), "");
}

TEST_F(RedoxDataDialog, DeletingEveryRecordLeavesTheSeparator) {
  OpenWith(kTwoRecords);
  Click(kDelete);
  // Two deletes on the two-record file remove both records.
  Click(kDelete);
  EXPECT_TRUE(ListItems(kList).empty());
  // Only the leading separator line remains.
  EXPECT_EQ(ReadData(kFile), "\\\n");
  Driver().Call([] { ListChangedFlag = 0; });
  // Delete on an empty list still sets the changed flag to 1.
  Click(kDelete);
  EXPECT_EQ(Driver().Call([] { return ListChangedFlag; }), 1);
}

TEST_F(RedoxDataDialog, TheFirstRecordCreatesTheFile) {
  // No WriteData call: the data file does not exist before the first add.
  Open(&RunRedoxDataDialog);
  Fill("Zn+2 + 2e- > Zn", "-0.76", "25", "Zinc");
  Click(kBefore);
  // The created file starts with the separator line. The English comment "Zinc" fills the first
  // comment line, leaving five empty lines before the potential.
  EXPECT_EQ(ReadData(kFile), "\\\nZn+2 + 2e- > Zn\nZinc\n\n\n\n\n\n-0.76\n25\n\\\n");
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"Zn+2 + 2e- > Zn"}));
}

TEST_F(RedoxDataDialog, AFailedRewriteKeepsTheFileAndReloads) {
  SetLanguage(kLanguageEnglish);
  OpenWith(kTwoRecords);
  Fill("Zn+2 + 2e- > Zn", "-0.76", "25");
  std::string message;
  {
    const WriteLimit limit(kTwoRecords.size());  // the new file is longer: its scratch copy cannot be written
    Click(kAfter);
    // value_or("") turns a missing box into an empty text, so the find below fails and prints the
    // text instead of dereferencing nothing.
    message = TakeMessageBox().value_or("");
  }
  // The message must name the file. The list is reloaded from the unchanged file, so the unsaved
  // zinc record is gone.
  EXPECT_NE(message.find("redox.dat"), std::string::npos) << message;
  EXPECT_EQ(ReadData(kFile), kTwoRecords);
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"Cu+2 + 2e- > Cu", "Ag+ + e- > Ag"}));
}

// Read-only data shows its entries; only the save is refused, with its reason.
TEST_F(RedoxDataDialog, AWriteProtectedFileShowsItsRecordsAndIsNeverReplaced) {
  WriteData(kFile, kTwoRecords);
  // Mode 0444 makes the file read-only for every user.
  ASSERT_EQ(chmod((Home().path() / kFile).c_str(), 0444), 0);
  // Drops the permission override in the dialog's thread, so the mode set above is enforced there;
  // the call itself must report success.
  ASSERT_TRUE(Driver().Call(&DropPermissionOverrideOfThisThread));
  Open(&RunRedoxDataDialog);
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"Cu+2 + 2e- > Cu", "Ag+ + e- > Ag"}));
  Fill("Zn+2 + 2e- > Zn", "-0.76", "25");
  Click(kAfter);
  // Only the closing reason line of the box is fixed; the text before it is not checked.
  EXPECT_TRUE(TakeMessageBox().value_or("").ends_with("\n\nIngen tilgang."));
  EXPECT_EQ(ReadData(kFile), kTwoRecords);
}

TEST_F(RedoxDataDialog, EnglishTexts) {
  SetLanguage(kLanguageEnglish);
  Open(&RunRedoxDataDialog);
  // The title and a static label are checked with English selected.
  EXPECT_EQ(Driver().Text(Dialog()), "ELECTROCHEMISTRY - ELECTROCHEMICAL DATA");
  EXPECT_EQ(Text(kAfter), "After");
  EXPECT_EQ(Text(108), "Comment:");
}

}  // namespace
