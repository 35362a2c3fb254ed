// The quick-edit window (HURTIGREDIGERING) on its phrase list file: what the buttons write, and what they
// leave alone.
#include <string>
#include <vector>

#include "base/regular_file.h"
#include "reference/quick_edit_dlg.h"
#include "tests/support/blank_looking_texts.h"
#include "tests/support/dialog_fixture.h"

namespace {

constexpr int kPhraseList = 10091, kNewPhrase = 10147, kRemove = 10145, kBefore = 10146, kAfter = 10149;
constexpr int kCategory = 10092;  // its file read again when clicked
constexpr char kFile[] = "dats/datfiles/fastedit/rsetn.dat";  // category 1, checked on opening
const std::string kLong(300, 'L');
const std::string kWithNul = std::string("R2 f\0r", 6) + " x. ";
const std::string kStart = "R1 a. \r\n" + kLong + "\n" + kWithNul + "\n";

int OpenQuickEdit(CWnd* owner) {
  ShowQuickEditDialog(owner);
  return 0;
}

// A pick, then a press with a new phrase, and the file it leaves.
struct PhrasePress {
  int picked;
  int button;
  std::string phrase;
  std::string stored;
};

class QuickEditDialog : public ToolDialogTest {
 protected:
  void OpenWith(const std::string& content) {
    WriteData(kFile, content);
    Open(&OpenQuickEdit);
  }
};

// Once the list was written back from the list box: a long phrase became two lines, text after a NUL was lost,
// and removing with nothing selected rewrote the file all the same.
TEST_F(QuickEditDialog, ButtonsKeepTheLinesTheyDoNotChange) {
  OpenWith(kStart);
  EXPECT_EQ(ListItems(kPhraseList).size(), 3u);
  Click(kRemove);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(ReadData(kFile), kStart);
  ClickListItem(kPhraseList, 0);
  Type(kNewPhrase, "Ny. ");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(ReadData(kFile), "R1 a. \r\nNy. \r\n" + kLong + "\n" + kWithNul + "\n");
  EXPECT_EQ(ListItems(kPhraseList)[1], "Ny. ");
  ClickListItem(kPhraseList, 0);
  Click(kRemove);
  EXPECT_EQ(ReadData(kFile), "Ny. \r\n" + kLong + "\n" + kWithNul + "\n");
}

// A phrase longer than the reader takes whole is one entry, shown by its beginning: its pick says so, Delete
// removes it whole and a phrase added next to it keeps it byte for byte. One of 252 characters arrives whole.
TEST_F(QuickEditDialog, ALongPhraseIsOneEntryKeptWhole) {
  OpenWith("");
  for (const std::size_t length : {252u, 253u, 300u, 1000u}) {
    SCOPED_TRACE(length);
    const std::string phrase(length, 'L');
    WriteData(kFile, "R1 a. \r\n" + phrase + "\nR3 b. \n");
    Click(kCategory);
    EXPECT_EQ(ListItems(kPhraseList), (std::vector<std::string>{"R1 a. ", phrase.substr(0, 253), "R3 b. "}));
    const auto said = length > 252 ? std::optional<std::string>(
                                         "FOR LANG LINJE\n\nLinje 2 i \"dats/datfiles/fastedit/rsetn.dat\" er "
                                         "lengre\nenn de 252 tegnene som leses hele.\nBare begynnelsen vises,\n"
                                         "s\xE5 linjen kan ikke lagres; den kan slettes.")
                                   : std::nullopt;
    ClickListItem(kPhraseList, 1);
    EXPECT_EQ(TakeMessageBox(), said);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    Type(kNewPhrase, "Ny. ");
    Click(kAfter);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(ReadData(kFile), "R1 a. \r\n" + phrase + "\nNy. \r\nR3 b. \n");
    ClickListItem(kPhraseList, 1);
    EXPECT_EQ(TakeMessageBox(), said);
    Click(kRemove);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(ReadData(kFile), "R1 a. \r\nNy. \r\nR3 b. \n");
  }
}

// An over-large list shows empty; the next Before once replaced all of it with the one new phrase.
TEST_F(QuickEditDialog, AListThatCouldNotBeReadIsNotReplacedAndTheBoxSaysWhy) {
  WriteData(kFile, "R1 a. \n");
  std::filesystem::resize_file(Home().path() / kFile, kDataFileByteLimit + 1'000'000);
  Open(&OpenQuickEdit);
  EXPECT_TRUE(ListItems(kPhraseList).empty());
  Type(kNewPhrase, "Ny. ");
  Click(kBefore);
  EXPECT_EQ(TakeMessageBox(), "SKRIVEFEIL\n\nFilen kunne ikke skrives:\ndats/datfiles/fastedit/rsetn.dat\n\n"
                              "Filen er for stor.");
  EXPECT_EQ(std::filesystem::file_size(Home().path() / kFile), kDataFileByteLimit + 1'000'000);
}

// An empty new phrase once went into the list as an empty line; the refusal then dropped the pick, and the next
// press with a phrase was refused for want of one.
TEST_F(QuickEditDialog, AnEmptyPhraseIsRefusedAndTheNextPressActsOnThePhrasePicked) {
  std::vector<std::string> empty = {"", "  "};
  empty.insert(empty.end(), kBlankLookingTexts.begin(), kBlankLookingTexts.end());
  OpenWith(kStart);
  const PhrasePress presses[] = {
      {0, kBefore, "Ny. ", "Ny. \r\nR1 a. \r\n" + kLong + "\n" + kWithNul + "\n"},
      {3, kAfter, "Nyere. ", "Ny. \r\nR1 a. \r\n" + kLong + "\n" + kWithNul + "\nNyere. \r\n"},
  };
  for (const auto& press : presses) {
    const std::string before = ReadData(kFile);
    ClickListItem(kPhraseList, press.picked);
    for (const int button : {kBefore, kAfter}) {
      for (const std::string& phrase : empty) {
        SCOPED_TRACE(std::to_string(button) + " " + ::testing::PrintToString(phrase));
        Paste(kNewPhrase, phrase);
        Click(button);
        EXPECT_EQ(TakeMessageBox(), "TOMT LISTEELEMENT\n\nListeelementet som skal lagres,\nkan ikke v\xE6re tomt!");
        EXPECT_EQ(ReadData(kFile), before);
      }
    }
    Type(kNewPhrase, press.phrase);
    Click(press.button);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(ReadData(kFile), press.stored);
  }
}

// A folder put where the list was between the pick and the press once emptied the list; then the list kept its
// phrases but not the pick, and once the file was back the next press was refused for want of one.
TEST_F(QuickEditDialog, AListUnreadableAtThePressStaysAsItWasReadWithItsPick) {
  OpenWith(kStart);
  const std::filesystem::path file = Home().path() / kFile;
  const PhrasePress presses[] = {
      {0, kAfter, "Ny. ", "R1 a. \r\nNy. \r\n" + kLong + "\n" + kWithNul + "\n"},
      {3, kBefore, "Nyere. ", "R1 a. \r\nNy. \r\n" + kLong + "\nNyere. \r\n" + kWithNul + "\n"},
  };
  for (const auto& press : presses) {
    const std::string before = ReadData(kFile);
    const std::vector<std::string> items = ListItems(kPhraseList);
    ClickListItem(kPhraseList, press.picked);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    Type(kNewPhrase, press.phrase);
    Click(press.button);
    EXPECT_EQ(TakeMessageBox(), "SKRIVEFEIL\n\nFilen kunne ikke skrives:\ndats/datfiles/fastedit/rsetn.dat\n\n"
                                "Det er en mappe.");
    EXPECT_EQ(ListItems(kPhraseList), items);
    std::filesystem::remove(file);
    WriteData(kFile, before);
    Click(press.button);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(ReadData(kFile), press.stored);
  }
}

}  // namespace
