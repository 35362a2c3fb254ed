// Setup: "Save settings" writes every setting with its current value; the start-up feature is kept as the
// hidden radios can hold it.
#include <unistd.h>

#include "tests/shell/shell_program_fixture.h"
#include "tests/support/planted_link.h"
#include "tests/support/text_lines.h"

namespace {

// Fixture for the Setup dialog tests. OpenSetup must follow a Start: it closes at most one
// start-up tool or box and then requires command 4000 to bring up the TREBPARA template. SavedLine
// reads the settings file that Save settings writes.
class SetupDialogTest : public ShellProgramTest {
 protected:
  // Closes what the start-up feature opened, then opens Setup.
  void OpenSetup() {
    // Only one window or box is closed here. If the start-up feature left a second one open, the
    // assert below fails rather than the test driving the wrong window.
    if (!OpenedTool().empty()) CloseOpenedTool();
    STEP(MenuCommand(4000));
    ASSERT_EQ(OpenedTool(), "TREBPARA");
  }
  // Numbers count from 1, as the lines of the settings file do, so SavedLine(30) is element 29.
  // at() throws if the written file is shorter.
  std::string SavedLine(int number) { return TextLines(Home().Read("dats/trebpar.dat")).at(number - 1); }
};

// With no argument Start writes no settings file, so the saved values are the program's built-in
// ones.
TEST_F(SetupDialogTest, SavingAfterAStartWithoutAFileWritesTheBuiltInSettings) {
  Start();
  OpenSetup();
  HWND setup = Driver().ActiveWindow();
  STEP(ClickControl(10101));
  // A successful write leaves Setup active and opens no box.
  EXPECT_EQ(Driver().ActiveWindow(), setup);
  EXPECT_TRUE(Boxes().empty());

  // The file has 100 lines; every line the steps below do not set holds "0".
  std::vector<std::string> expected(100, "0");
  const char* const first_lines[] = {
      "XXXXXXXXXX",    "iLANGTREBIN=",   "47", "cMMMODTREBIN=", "3",  "cMMSTRTREBIN=", "0",
      "cSKMULTITREBIN=", "0",            "iSKDEFTREBIN=", "8", "iBALMINTREBIN=", "1", "iBALMIDTREBIN=",
      "10",            "iBALMAXTREBIN=", "20", "dSKDEVTREBIN=", "1.100000",
  };
  for (std::size_t i = 0; i < std::size(first_lines); ++i) expected[i] = first_lines[i];
  expected[34 - 1] = "1";
  expected[36 - 1] = "1";
  expected[62 - 1] = "";
  expected[88 - 1] = "1";
  expected[89 - 1] = "1";
  EXPECT_EQ(TextLines(Home().Read("dats/trebpar.dat")), expected);
}

TEST_F(SetupDialogTest, SavingKeepsTheStartupFeatureThatTheRadiosCanHold) {
  const struct {
    const char* read;
    const char* saved;
  } cases[] = {{"12", "12"}, {"3", "3"}, {"7", "5"}, {"6", "5"}, {"0", "0"}, {"-3", "0"}, {"2147483647", "5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read);
    // Each case starts a fresh program and ends it at the bottom of the loop, so every start reads
    // its own settings file.
    Start(SettingsWith({{30, c.read}}));
    OpenSetup();
    STEP(ClickControl(10101));
    EXPECT_EQ(SavedLine(30), c.saved);
    EndProgram();
  }
}

TEST_F(SetupDialogTest, SavingStoresChoicesMadeInTheToolsSinceTheStart) {
  Start(SettingsWith({{41, "2"}}));
  STEP(Do([] { PeriodicTableProperty = 9; }));
  OpenSetup();
  STEP(ClickControl(10101));
  EXPECT_EQ(SavedLine(41), "9");
}

// Both ways of closing must return to the main frame. Since this start wrote no settings file, a
// file existing afterwards would mean one of them saved.
TEST_F(SetupDialogTest, ClosingSavesNothing) {
  Start();
  for (const char* close : {"Escape", "Lukk"}) {
    OpenSetup();
    if (std::string_view(close) == "Escape") {
      STEP(PressKey("Escape"));
    } else {
      STEP(ClickControl(IDCANCEL));
    }
    EXPECT_EQ(Driver().ActiveWindow(), Frame());
  }
  EXPECT_FALSE(std::filesystem::exists(Home().path() / "dats/trebpar.dat"));
}

TEST_F(SetupDialogTest, AFileThatCannotBeWrittenIsReportedAndSetupStaysOpen) {
  // A folder in the file's place: there is no old file to keep.
  const struct {
    std::optional<std::string> settings;
    const char* text;
  } cases[] = {
      {std::nullopt, "SKRIVEFEIL\n\nFilen kunne ikke skrives:\ndats/trebpar.dat\n\nDet er en mappe."},
      {SettingsWith({{3, "44"}}), "WRITE ERROR\n\nThe file could not be written:\ndats/trebpar.dat\n\nIt is a folder."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // With settings, the file is first read at start and then removed so that a folder can take
    // its place. Without settings, the folder is there before the start.
    if (c.settings) {
      Start(c.settings);
      std::filesystem::remove(Home().path() / "dats/trebpar.dat");
    }
    std::filesystem::create_directories(Home().path() / "dats/trebpar.dat");
    if (!c.settings) Start();
    OpenSetup();
    HWND setup = Driver().ActiveWindow();
    STEP(ClickControl(10101));
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "TREBIN");
    EXPECT_EQ(boxes[0].text, c.text);
    // Answers the one box with OK; Setup must then be the active window again.
    CloseOpenedTool();
    EXPECT_EQ(Driver().ActiveWindow(), setup);
    EXPECT_TRUE(std::filesystem::is_directory(Home().path() / "dats/trebpar.dat"));
    EndProgram();
    // Removes the folder so that the next case starts without anything at the file's path.
    std::filesystem::remove(Home().path() / "dats/trebpar.dat");
  }
}

// A shared data folder: "Save settings" writes through the user's own link, never through one another user
// planted there; the box names the file and says why.
TEST_F(SetupDialogTest, SavesThroughTheUsersOwnLinkButNotThroughAnotherUsers) {
  // Two cases plant a link owned by kOtherUser and expect the refusal in Norwegian ("47") or
  // English ("44"). The last case plants a link owned by the test's own effective user and expects
  // the save to go through it.
  const struct {
    const char* language;
    uid_t linkOwner;
    const char* text;  // none: saved through the link
  } cases[] = {
      {"47", kOtherUser,
       "SKRIVEFEIL\n\nFilen kunne ikke oppdateres:\ndats/trebpar.dat\n\nDen gamle filen er beholdt.\n\n"
       "En symbolsk lenke i stien tilh\xF8rer en annen bruker."},
      {"44", kOtherUser,
       "WRITE ERROR\n\nThe file could not be updated:\ndats/trebpar.dat\n\nThe old file is kept.\n\n"
       "A symbolic link on its path belongs to another user."},
      {"47", ::geteuid(), nullptr},
  };
  const std::filesystem::path link = Home().path() / "dats/trebpar.dat";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language + std::string(c.text ? " planted" : " own"));
    std::filesystem::remove(link);  // the last case's link: the settings are read from the file itself
    Start(SettingsWith({{3, c.language}}));
    Home().Write("other.txt", "another user's file\n");
    // Removes the file this start wrote, then plants the link to ../other.txt under the case's
    // owner.
    std::filesystem::remove(link);
    ASSERT_TRUE(PlantLink("../other.txt", link, c.linkOwner));
    OpenSetup();
    STEP(ClickControl(10101));
    if (c.text) {
      const auto boxes = Boxes();
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.text);
      CloseOpenedTool();
      // A refused save leaves the other file's text untouched.
      EXPECT_EQ(Home().Read("other.txt"), "another user's file\n");
    } else {
      EXPECT_TRUE(Boxes().empty());
      EXPECT_EQ(TextLines(Home().Read("other.txt")).at(2), c.language);
    }
    // Whether the save was refused or went through, the link itself stays a link.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EndProgram();
  }
}

TEST_F(SetupDialogTest, ShowsItsVisibleTextsInTheChosenLanguage) {
  const struct {
    const char* language;
    const char* caption;
    const char* close;
    const char* save;
  } cases[] = {{"47", "OPPSETT", "Lukk", "Spare alle valg"}, {"44", "SETUP", "Close", "Save settings"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Start(SettingsWith({{3, c.language}}));
    OpenSetup();
    HWND setup = Driver().ActiveWindow();
    EXPECT_EQ(Driver().Text(setup), c.caption);
    EXPECT_EQ(Driver().Text(Driver().Control(IDCANCEL)), c.close);
    EXPECT_EQ(Driver().Text(Driver().Control(10101)), c.save);
    EXPECT_FALSE(Driver().Visible(Driver().Control(100)));
    EndProgram();
  }
}

}  // namespace
