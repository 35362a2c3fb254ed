// The stand-ins for tools that are not built yet: the tool's template, saying so in the chosen language.
#include "tests/shell/shell_program_fixture.h"

namespace {

TEST_F(ShellProgramTest, AStandInSaysTheToolIsNotBuiltInTheChosenLanguage) {
  const struct {
    const char* language;
    UINT command;
    const char* caption;
    const char* text;
    const char* close;
  } cases[] = {
      {"47", 4005, "TERMOKJEMI", "Dette verkt\xF8yet er ikke bygd enn\xE5.", "Lukk"},
      {"44", 4005, "THERMOCHEMISTRY", "This tool is not built yet.", "Close"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Start(SettingsWith({{3, c.language}}));
    STEP(MenuCommand(c.command));
    HWND stand_in = Driver().ActiveWindow();
    EXPECT_EQ(Driver().Text(stand_in), c.caption);
    EXPECT_EQ(Driver().Text(Driver().Control(100)), c.text);
    EXPECT_EQ(Driver().Text(Driver().Control(IDCANCEL)), c.close);
    STEP(PressKey("Enter"));
    EXPECT_EQ(Driver().ActiveWindow(), Frame());
    EndProgram();
  }
}

}  // namespace
