// The balance dialog through the driver: balancing typed and example equations, errors, and editing the list
// of stored equations.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/atomic_file.h"
#include "base/cp1252_literal.h"
#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "chemcore/list_changed_flag.h"
#include "platform/controls/control_messages.h"
#include "settings/settings.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/planted_link.h"
#include "tests/support/without_permission_override.h"

namespace {

// Control ids used by the tests: the equation field, the balanced line, the table, the stored list
// and the calculate button.
constexpr int kEquation = 10006, kBalanced = 10003, kTable = 10112, kList = 10120, kCalculate = 100;
constexpr int kBefore = 10146, kAfter = 10149, kReplace = 10179, kDelete = 10145;
// This path is relative to the test's home folder.
constexpr char kListFile[] = "dats/datfiles/atomdata/balequ.dat";

// The words of a text with each run of blanks as one blank.
std::string Words(const std::string& text) {
  // Leading blanks are dropped and each later run of blanks becomes one blank, so "  a   b " gives
  // "a b ".
  std::string words;
  for (char c : text)
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  return words;
}

class BalanceDialog : public ToolDialogTest {
 protected:
  void OpenWithList(std::string_view lines) {
    // The list file is written before the dialog opens, so the dialog loads it when it starts.
    WriteData(kListFile, lines);
    Open(&RunBalanceDialog);
  }
};

TEST_F(BalanceDialog, EnterBalancesTheTypedEquationIntoTheEquationAndTheTable) {
  Open(&RunBalanceDialog);
  Type(kEquation, "FeS2+O2>Fe3O4+SO2");
  PressEnter();
  EXPECT_EQ(Text(kBalanced), "3FeS2 + 8O2 = Fe3O4 + 6SO2");
  // Enter balances without changing the typed equation. Each table row is the compound, five tabs,
  // its mol, two tabs and its mass in grams.
  EXPECT_EQ(Text(kTable),
            "FeS2\t\t\t\t\t3\t\t359.931\r\nO2\t\t\t\t\t8\t\t255.99\r\nFe3O4\t\t\t\t\t1\t\t231.533\r\n"
            "SO2\t\t\t\t\t6\t\t384.389\r\n");
  EXPECT_EQ(Text(kEquation), "FeS2+O2>Fe3O4+SO2");
}

// "Mol" and the mass header start over the first characters of their columns, in both languages.
TEST_F(BalanceDialog, TheHeaderWordsStandOverTheirColumns) {
  for (int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SetLanguage(language);
    Open(&RunBalanceDialog);
    Type(kEquation, "FeS2+O2>Fe3O4+SO2");
    PressEnter();
    // Compares the ink runs of the header and the first row: the second and third runs, mol and
    // mass, must start within 4 pixels of each other.
    const RECT table = RectInWindow(kTable);
    const std::vector<InkRun> header = InkRuns(RectInWindow(103), 8);
    // A 14-pixel strip of the first row, inset from the table's border.
    const std::vector<InkRun> row = InkRuns({table.left + 2, table.top + 3, table.right - 2, table.top + 17}, 8);
    ASSERT_EQ(header.size(), 3u) << language;
    ASSERT_EQ(row.size(), 3u) << language;  // "FeS2", "3", "359.931"
    for (std::size_t column : {1u, 2u})
      EXPECT_NEAR(header[column].first, row[column].first, 4) << "column " << column << ", language " << language;
    // Id 2, IDCANCEL, closes the dialog before it is opened again in the next language.
    Click(2);
  }
}

TEST_F(BalanceDialog, AnExampleButtonFillsTheFieldAndCalculateBalancesIt) {
  Open(&RunBalanceDialog);
  // The example button only fills the field. "2mO2" asks for 2 mol of O2, so C3H8 is scaled to 2/5
  // = 0.4 mol.
  Click(106);
  EXPECT_EQ(Text(kEquation), "C3H8+2mO2>CO2+H2O");
  EXPECT_EQ(Text(kBalanced), "");
  Click(kCalculate);
  EXPECT_EQ(Text(kBalanced), "C3H8 + 5O2 = 3CO2 + 4H2O");
  EXPECT_NE(Text(kTable).find("O2\t\t\t\t\t2\t\t63.9976\r\n"), std::string::npos) << Text(kTable);
  EXPECT_NE(Text(kTable).find("C3H8\t\t\t\t\t0.4\t"), std::string::npos) << Text(kTable);
}

TEST_F(BalanceDialog, FailuresShowOnlyTheNumberedErrorAndClearThePreviousTable) {
  SetLanguage(kLanguageEnglish);
  Open(&RunBalanceDialog);
  struct Case {
    const char* input;
    const char* error;
  };
  const Case cases[] = {
      {"H2+O2=H2O", "Error 14 :Error in balance expr. !"},
      {"", "Error 11 :Missing balance expr. !"},
      {"H2>O2", "Error 26 :Missing 'O' in one side of expr. !"},
      {"As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2",
       "Error 27 :Problem caused by:Iterative limit, real numbers or unsolvable problem !"},
      {"H2+O2>H2O\xE6", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // A valid equation fills the table first, so each case shows that a failure clears it.
    Type(kEquation, "H2+O2>H2O");
    PressEnter();
    ASSERT_NE(Text(kTable), "");
    Type(kEquation, c.input);
    PressEnter();
    // The last case has no fixed text, so only its "Error " start is checked.
    if (c.error) {
      EXPECT_EQ(Text(kBalanced), c.error);
    }
    EXPECT_NE(Text(kBalanced).rfind("Error ", 0), std::string::npos) << Text(kBalanced);
    EXPECT_EQ(Text(kTable), "");
  }
}

TEST_F(BalanceDialog, TheSixthExampleBalancesWithAWiderMiddleLimit) {
  // BalanceLimitMid is global and is set inside the driver. It is set back to 10 at the end so
  // that later tests keep the usual limit.
  Driver().Call([] { BalanceLimitMid = 14; });
  Open(&RunBalanceDialog);
  Click(109);
  Click(kCalculate);
  EXPECT_EQ(Text(kBalanced), "As2S3 + 14NaNO3 + 6Na2CO3 = 2Na3AsO4 + 3Na2SO4 + 14NaNO2 + 6CO2");
  Driver().Call([] { BalanceLimitMid = 10; });
}

TEST_F(BalanceDialog, TheTextsFollowTheLanguage) {
  Open(&RunBalanceDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "BALANSERE");
  EXPECT_EQ(Text(kBefore), "F\xF8r");
  EXPECT_EQ(Words(Text(103)), "Forbindelse Mol Masse (g)");  // the header's blanks are counted for its font
  Click(2);

  SetLanguage(kLanguageEnglish);
  Open(&RunBalanceDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "BALANCE");
  EXPECT_EQ(Words(Text(103)), "Compund Mol Mass (g)");
  EXPECT_EQ(Text(kBefore), "Before");
  EXPECT_EQ(Text(115), "Edit list box (add/delete equation)");
}

TEST_F(BalanceDialog, AnOverLongEquationIsCutAtTheFieldLimit) {
  SetLanguage(kLanguageEnglish);
  Open(&RunBalanceDialog);
  Type(kEquation, std::string(300, 'H'));
  // The field keeps 251 of the 300 characters typed.
  EXPECT_EQ(Text(kEquation).size(), 251u);
  PressEnter();
  EXPECT_EQ(Text(kBalanced).rfind("Error ", 0), 0u) << Text(kBalanced);
  EXPECT_EQ(Text(kTable), "");
}

TEST_F(BalanceDialog, SelectingAnEntryFillsTheFieldAndDoubleClickingBalancesIt) {
  OpenWithList("H2+O2>H2O\nFeS2+O2>Fe3O4+SO2\n");
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"H2+O2>H2O", "FeS2+O2>Fe3O4+SO2"}));
  // The first entry is selected on opening but is not copied to the field.
  EXPECT_EQ(ListSelection(kList), 0);
  EXPECT_EQ(Text(kEquation), "");
  // A single click copies the entry without balancing it.
  ClickListItem(kList, 1);
  EXPECT_EQ(Text(kEquation), "FeS2+O2>Fe3O4+SO2");
  EXPECT_EQ(Text(kBalanced), "");
  Type(kEquation, "N2+H2>NH3");
  DoubleClickListItem(kList, 1);  // already selected: the entry is shown again and balanced
  EXPECT_EQ(Text(kEquation), "FeS2+O2>Fe3O4+SO2");
  EXPECT_EQ(Text(kBalanced), "3FeS2 + 8O2 = Fe3O4 + 6SO2");
  Type(kEquation, "N2+H2>NH3");
  // The calculate button balances the field as typed, not the selected entry.
  Click(kCalculate);
  EXPECT_EQ(Text(kBalanced), "N2 + 3H2 = 2NH3");
}

TEST_F(BalanceDialog, BeforeOnAnEmptyListCreatesTheFileWithTheEquationAsTyped) {
  Open(&RunBalanceDialog);
  // No list file exists before the first save.
  ASSERT_FALSE(DataExists(kListFile));
  Type(kEquation, " H2 + O2 > H2O ");
  PressEnter();
  EXPECT_EQ(Text(kBalanced), "2H2 + O2 = 2H2O");
  Click(kBefore);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  // The equation is stored as typed, blanks included, not as balanced.
  EXPECT_EQ(ReadData(kListFile), " H2 + O2 > H2O \n");
  EXPECT_EQ(ListItems(kList), std::vector<std::string>{" H2 + O2 > H2O "});
  EXPECT_EQ(ListSelection(kList), 0);
  EXPECT_EQ(Driver().Call([] { return ListChangedFlag; }), 1);
}

TEST_F(BalanceDialog, BeforeAfterReplaceAndDeleteEditTheListAndTheFileInStep) {
  struct Case {
    const char* name;
    int selected;
    int button;
    const char* key;
    std::vector<std::string> after;
    int selectedAfter;
  };
  // Each case opens a fresh A, B, C list and selects an entry. Before inserts above it and After
  // below it, each selecting the new entry. Replace keeps the position, and "b" may replace "B"
  // because it clashes with no other entry. Delete keeps index 1 selected, which after deleting
  // the last entry is the new last.
  const Case cases[] = {
      {"before", 1, kBefore, "X", {"A", "X", "B", "C"}, 1},
      {"after the last", 2, kAfter, "X", {"A", "B", "C", "X"}, 3},
      {"replace", 1, kReplace, "X", {"A", "X", "C"}, 1},
      {"replace keeping the key", 1, kReplace, "b", {"A", "b", "C"}, 1},
      {"delete", 1, kDelete, "", {"A", "C"}, 1},
      {"delete the last", 2, kDelete, "", {"A", "B"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWithList("A\nB\nC\n");
    ClickListItem(kList, c.selected);
    Type(kEquation, c.key);
    Click(c.button);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(ListItems(kList), c.after);
    EXPECT_EQ(ListSelection(kList), c.selectedAfter);
    std::string file;
    // The file holds each entry on its own line, in list order.
    for (const std::string& line : c.after) file += line + "\n";
    EXPECT_EQ(ReadData(kListFile), file);
    Click(2);
  }
}

TEST_F(BalanceDialog, DeletingTheOnlyEntryLeavesAnEmptyListAndFile) {
  OpenWithList("A\n");
  Click(kDelete);
  EXPECT_TRUE(ListItems(kList).empty());
  EXPECT_EQ(ReadData(kListFile), "");
  // Delete on an empty list shows no message.
  Click(kDelete);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
}

TEST_F(BalanceDialog, DuplicatesAndAMissingSelectionAreRefusedWithTheirMessage) {
  OpenWithList("A\nB\n");
  ClickListItem(kList, 1);
  // Keys are compared without case, so "a" clashes with "A".
  Type(kEquation, "a");
  Click(kBefore);
  EXPECT_EQ(TakeMessageBox(),
            "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen en ligning\nsom fra f\xF8r befinner seg i "
            "listen!\n\n");
  Click(kReplace);  // the key of another entry
  EXPECT_NE(TakeMessageBox(), std::nullopt);

  HWND list = Driver().Control(kList);
  // With the list's selection cleared, After is refused, and the list and the file stay as they
  // were.
  ASSERT_TRUE(Driver().Do([list] { SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0); }));
  Type(kEquation, "C");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(),
            "LISTETILF\xD8RINGSFEIL\n\nEtt listeelement m\xE5 v\xE6re merket\nved listetilf\xF8yning!");
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(ReadData(kListFile), "A\nB\n");
}

TEST_F(BalanceDialog, AWriteProtectedListIsNeverReplaced) {
  WriteData(kListFile, "A\nB\n");
  std::filesystem::permissions(Home().path() / kListFile, std::filesystem::perms::owner_read);
  // With the file set to owner-read-only, the driver's thread drops its permission override so
  // that the file's mode bits apply to it.
  ASSERT_TRUE(Driver().Call(&DropPermissionOverrideOfThisThread));
  Open(&RunBalanceDialog);
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"A", "B"}));  // read-only data is shown
  Type(kEquation, "H2+O2>H2O");
  Click(kBefore);
  // The save fails with the no-access ending, and both the file and the list keep A and B.
  EXPECT_TRUE(TakeMessageBox().value_or("").ends_with("\n\nIngen tilgang."));
  EXPECT_EQ(ReadData(kListFile), "A\nB\n");
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"A", "B"}));
}

// A shared data folder: an edit writes through the user's own link to the list, never through another user's.
TEST_F(BalanceDialog, EditsGoThroughTheUsersOwnLinkButNotThroughAnotherUsers) {
  // Runs once with the link owned by kOtherUser and once with it owned by the effective user. The
  // link leads from atomdata three folders up to other.dat in the home folder.
  for (const uid_t owner : {kOtherUser, ::geteuid()}) {
    SCOPED_TRACE(owner);
    WriteData("other.dat", "A\nB\n");
    std::filesystem::remove(Home().path() / kListFile);
    std::filesystem::create_directories(Home().path() / "dats/datfiles/atomdata");
    ASSERT_TRUE(PlantLink("../../../other.dat", Home().path() / kListFile, owner));
    Open(&RunBalanceDialog);
    // Another user's link is no more read through than written through.
    const std::vector<std::string> shown =
        owner == kOtherUser ? std::vector<std::string>{} : std::vector<std::string>{"A", "B"};
    EXPECT_EQ(ListItems(kList), shown);
    if (!shown.empty()) ClickListItem(kList, 0);
    Type(kEquation, "C");
    Click(kBefore);
    // Through another user's link the save is refused, the target is left untouched and the
    // message names the link's owner. Through the user's own link, the new entry lands first in
    // other.dat.
    if (owner == kOtherUser) {
      EXPECT_EQ(TakeMessageBox(),
                "SKRIVEFEIL\n\nFilen kunne ikke oppdateres:\ndats/datfiles/atomdata/balequ.dat\n\nDen gamle filen er "
                "beholdt.\n\nEn symbolsk lenke i stien tilh\xF8rer en annen bruker.");
      EXPECT_EQ(ReadData("other.dat"), "A\nB\n");
    } else {
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      EXPECT_EQ(ReadData("other.dat"), "C\nA\nB\n");
    }
    // In both runs the link itself is still a link afterwards.
    EXPECT_TRUE(std::filesystem::is_symlink(Home().path() / kListFile));
    Click(IDCANCEL);
  }
}

// Another user swaps "dats" for a link to a private folder of the user's, and puts it back between the save's
// read and its write: the private list never reaches the data folder.
TEST_F(BalanceDialog, AListBehindAnotherUsersLinkNeverReachesTheDataFolder) {
  TempDir outside;
  WriteData(kListFile, "A\nB\n");
  outside.Write(kListFile, "HEMMELIG\n");
  // The real dats folder is moved aside to held and replaced by a link to the outside folder, so
  // opening finds only the private list.
  const std::filesystem::path dats = Home().path() / "dats", held = Home().path() / "held";
  std::filesystem::rename(dats, held);
  ASSERT_TRUE(PlantLink(outside.path() / "dats", dats));
  Open(&RunBalanceDialog);
  EXPECT_EQ(ListItems(kList), std::vector<std::string>{});  // the private list is not read
  Type(kEquation, "C");
  // At the start of the rewrite, the hook moves the link away and restores the real dats, so a
  // write would land in the data folder with what was read through the link.
  SetRewriteStartHookForTests([&] {
    std::filesystem::rename(dats, Home().path() / "link");
    std::filesystem::rename(held, dats);
  });
  Click(kBefore);
  SetRewriteStartHookForTests(nullptr);
  EXPECT_TRUE(TakeMessageBox().value_or("").ends_with("\n\nEn symbolsk lenke i stien tilh\xF8rer en annen bruker."));
  // Puts the real folder back if the hook did not run.
  if (std::filesystem::is_symlink(dats)) {
    std::filesystem::remove(dats);
    std::filesystem::rename(held, dats);
  }
  EXPECT_EQ(ReadData(kListFile), "A\nB\n");
  EXPECT_EQ(outside.Read(kListFile), "HEMMELIG\n");
}

// Whether `user` may open `file` for update, as that user's next save of it does.
bool UserMayUpdate(const std::filesystem::path& file, uid_t user) {
  // The child sets the group before the user, because after setuid it could no longer change its
  // group. It exits 0 only if the open for reading and writing succeeds, and the parent reads that
  // status.
  const pid_t child = ::fork();
  if (child == 0) _exit(::setgid(user) == 0 && ::setuid(user) == 0 && ::open(file.c_str(), O_RDWR) >= 0 ? 0 : 1);
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Root saving in a user's data folder leaves the list to its user: owner, group and permissions as they were.
TEST_F(BalanceDialog, ASaveByRootLeavesTheListToItsUser) {
  const std::filesystem::path file = Home().path() / kListFile;
  // Others may pass through the home folder, so kOtherUser can reach the file when UserMayUpdate
  // checks it.
  std::filesystem::permissions(Home().path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
  for (const mode_t mode : {0600, 0644}) {
    SCOPED_TRACE(mode);
    WriteData(kListFile, "A\nB\n");
    // The list is handed to kOtherUser, with that id as its group too, before the dialog saves it.
    ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    Open(&RunBalanceDialog);
    ClickListItem(kList, 0);
    Type(kEquation, "C");
    Click(kBefore);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    Click(IDCANCEL);
    EXPECT_EQ(ReadData(kListFile), "C\nA\nB\n");
    // After the save, the owner, the group and the permission bits (0600 or 0644) are those set
    // before, and kOtherUser can still open the file for update.
    struct stat info;
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kOtherUser);
    EXPECT_EQ(info.st_gid, kOtherUser);
    EXPECT_EQ(info.st_mode & 07777, mode);
    EXPECT_TRUE(UserMayUpdate(file, kOtherUser));
  }
}

TEST_F(BalanceDialog, AFailedRewriteIsReportedAndTheListFollowsTheFile) {
  WriteData(std::string(kListFile) + "/keep", "x");  // a folder where the list file should be: no rewrite can work
  Open(&RunBalanceDialog);
  // Opening reports that the list path is a folder.
  EXPECT_EQ(TakeMessageBox(), "LESEFEIL\n\nFilen kunne ikke leses:\n" + std::string(kListFile) + "\n\nDet er en mappe.");
  Type(kEquation, "H2+O2>H2O");
  Click(kBefore);
  // The failed save names the file, the list stays empty and the folder's content is kept.
  EXPECT_NE(TakeMessageBox().value_or("").find("balequ.dat"), std::string::npos);
  EXPECT_TRUE(ListItems(kList).empty());
  EXPECT_EQ(ReadData(std::string(kListFile) + "/keep"), "x");
}

// Whichever folder on the way to the list is missing, the message says so.
TEST_F(BalanceDialog, AListInAMissingFolderIsReportedWithItsReason) {
  for (const char* removed : {"dats/datfiles/atomdata", "dats/datfiles"}) {
    SCOPED_TRACE(removed);
    // Removing atomdata, then datfiles, takes away the list's folder at two depths, and the
    // message is the same for both.
    std::filesystem::remove_all(Home().path() / removed);
    Open(&RunBalanceDialog);
    Type(kEquation, "H2+O2>H2O");
    Click(kBefore);
    EXPECT_EQ(TakeMessageBox(), "SKRIVEFEIL\n\nFilen kunne ikke oppdateres:\ndats/datfiles/atomdata/balequ.dat\n\n"
                                "Den gamle filen er beholdt.\n\nFilen eller mappen finnes ikke.");
    Click(IDCANCEL);
  }
}

}  // namespace
