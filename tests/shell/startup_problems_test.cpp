// Data files that could not be prepared at start are told once, in a box over the main window.
#include "shell/startup_problems.h"

#include <cerrno>

#include "tests/shell/shell_program_fixture.h"

namespace {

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

TEST(StartupProblemsText, LongListsEndWithACount) {
  std::vector<DataFolderProblem> problems(15, {"dats/x.dat", ENOSPC});
  const std::string text = StartupProblemsText(problems);
  EXPECT_NE(text.find("og 3 til\n"), std::string::npos) << text;
  EXPECT_EQ(StartupProblemsText({}), "");
}

}  // namespace
