// Data files that could not be prepared at start are told once, in a box over the main window.
#include "shell/startup_problems.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "tests/shell/shell_program_fixture.h"
#include "base/write_path.h"
#include "tests/support/planted_link.h"
#include "tests/support/run_as_user.h"
#include "tests/support/temp_dir.h"

namespace {

// The problems are reported before each start and shown once, in one box with caption TREBIN owned
// by the main frame. After the loop, a start with nothing reported again shows no box.
TEST_F(ShellProgramTest, StartUpProblemsAreShownOnceInTheProgramsLanguage) {
  const struct {
    std::optional<std::string> settings;
    std::string text;
  } cases[] = {
      {std::nullopt,
       "OPPSTARTSPROBLEM\n\nDisse datafilene kunne ikke klargj\xF8res:\ndats/datfiles/atomdef/ehistory.dat: Disken er "
       "full.\ndats/datfiles/atomdata: Ingen tilgang.\n\nProgrammet starter med filene det har."},
      {SettingsWith({{3, "44"}}),
       "START-UP PROBLEM\n\nThese data files could not be prepared:\ndats/datfiles/atomdef/ehistory.dat: The disk "
       "is full.\ndats/datfiles/atomdata: Permission denied.\n\nThe program starts with the files it has."},
  };
  for (const auto& c : cases) {
    // ENOSPC and EACCES come out as the disk-full and permission texts of the chosen language.
    ReportStartupProblems({{"dats/datfiles/atomdef/ehistory.dat", ENOSPC}, {"dats/datfiles/atomdata", EACCES}});
    Start(c.settings);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, "TREBIN");
    EXPECT_EQ(Owner(boxes[0].window), Frame());
    CloseOpenedTool();
    EXPECT_TRUE(Boxes().empty());
    EndProgram();
  }
  Start();
  EXPECT_TRUE(Boxes().empty());
}

// The file system's names are UTF-8; the box shows the folder's name with its letters.
TEST_F(ShellProgramTest, TheBoxForAnUnusableDataFolderShowsItsNameAsItIs) {
  // A regular file stands where the data folder should be. Its name carries the bytes \xC3\xB8,
  // and the box is expected to show them as the single byte \xF8.
  TempDir start;
  start.Write("Data\xC3\xB8", "a file, no folder");
  const auto shipped = FindShippedDats();
  ASSERT_TRUE(shipped);
  ReportStartupProblems(PrepareDataFolder(start.path() / "Data\xC3\xB8", *shipped));
  Start();
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  const std::string line = "\n" + start.path().string() + "/Data\xF8: ";
  EXPECT_NE(boxes[0].text.find(line), std::string::npos) << boxes[0].text;
  CloseOpenedTool();
}

// Each report replaces the one before it. Only an entry whose third field is true makes
// StartupMustStop true, and the empty report turns it false again.
TEST(StartupMustStop, OnlyWhenTheDataFolderItselfCannotBeUsed) {
  ReportStartupProblems({{"dats/x.dat", ENOSPC}});
  EXPECT_FALSE(StartupMustStop());
  ReportStartupProblems({{"/home/u/.local/share/trebin", ENOTDIR, true}});
  EXPECT_TRUE(StartupMustStop());
  ReportStartupProblems({});
  EXPECT_FALSE(StartupMustStop());
}

TEST(StartupProblemsText, AnUnusableDataFolderIsTheOnlyLineInBothLanguages) {
  const std::vector<DataFolderProblem> problems = {{"/home/u/.local/share/trebin", EACCES, true}};
  EXPECT_EQ(StartupProblemsText(problems),
            "OPPSTARTSPROBLEM\n\nDatamappen kan ikke brukes:\n/home/u/.local/share/trebin: Ingen tilgang.\n\n"
            "Programmet avslutter.");
  // LanguageCode is a global. It is set back to Norwegian, which the first expectation ran with,
  // so that later tests do not inherit English.
  LanguageCode = kLanguageEnglish;
  EXPECT_EQ(StartupProblemsText(problems),
            "START-UP PROBLEM\n\nThe data folder cannot be used:\n/home/u/.local/share/trebin: Permission denied."
            "\n\nThe program stops.");
  LanguageCode = kLanguageNorwegian;
}

// HOME in a folder of root's that the user may not write to: the data folder cannot be made, and the box gives
// the reason of that step, not of entering the folder that is not there. A data folder named through another
// user's link in a shared folder is named with why it is refused.
TEST(StartupProblemsText, AnUnusableDataFolderTellsWhyInBothLanguages) {
  // The folder is 0755 and the steps run as kOtherUser, who cannot create user/.local/share/trebin
  // in it. The expected reason is EACCES from creating the folder.
  TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  const std::string home = (dir.path() / "user/.local/share/trebin").string();
  const auto shipped = FindShippedDats();
  ASSERT_TRUE(shipped);
  const int reason = RunAsUser(kOtherUser, [&] {
    const std::vector<DataFolderProblem> problems = PrepareDataFolder(home, *shipped);
    // 255 flags a result that is not the single unusable-folder problem for this path, so it can
    // never match EACCES.
    return problems.size() == 1 && problems[0].unusable && problems[0].name == home ? problems[0].reason : 255;
  });
  EXPECT_EQ(reason, EACCES);
  const struct {
    int reason;
    const char* norwegian;
    const char* english;
  } cases[] = {{EACCES, "Ingen tilgang.", "Permission denied."},
               {kForeignLinkError, "En symbolsk lenke i stien tilh\xF8rer en annen bruker.",
                "A symbolic link on its path belongs to another user."}};
  // Both a plain errno and kForeignLinkError are written after the folder's name in each language.
  for (const auto& c : cases) {
    const std::vector<DataFolderProblem> problems = {{home, c.reason, true}};
    EXPECT_EQ(StartupProblemsText(problems), "OPPSTARTSPROBLEM\n\nDatamappen kan ikke brukes:\n" + home + ": " +
                                                 c.norwegian + "\n\nProgrammet avslutter.");
    LanguageCode = kLanguageEnglish;
    EXPECT_EQ(StartupProblemsText(problems), "START-UP PROBLEM\n\nThe data folder cannot be used:\n" + home + ": " +
                                                 c.english + "\n\nThe program stops.");
    LanguageCode = kLanguageNorwegian;
  }
}

// Fifteen equal problems end with a count of 3 left over. An empty list gives an empty text.
TEST(StartupProblemsText, LongListsEndWithACount) {
  std::vector<DataFolderProblem> problems(15, {"dats/x.dat", ENOSPC});
  const std::string text = StartupProblemsText(problems);
  EXPECT_NE(text.find("og 3 til\n"), std::string::npos) << text;
  EXPECT_EQ(StartupProblemsText({}), "");
}

}  // namespace
