// The menus and the commands behind them: every item starts its tool over the main window, the same under
// all three menus; Exit ends the program.
#include <set>
#include <vector>

#include "platform/menus/menu.h"
#include "shell/menu_commands.h"
#include "tests/shell/shell_program_fixture.h"

namespace {

struct MenuItem {
  UINT id;
  std::string text;
};

std::vector<MenuItem> CommandItems(UINT menu_id) {
  std::vector<MenuItem> items;
  HMENU menu = LoadMenu(nullptr, MAKEINTRESOURCE(menu_id));
  for (int popup = 0; popup < GetMenuItemCount(menu); ++popup) {
    HMENU sub = GetSubMenu(menu, popup);
    for (int position = 0; position < GetMenuItemCount(sub); ++position) {
      const UINT id = GetMenuItemID(sub, position);
      if (id == static_cast<UINT>(-1)) continue;
      char text[64] = {};
      GetMenuString(sub, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
      items.push_back({id, text});
    }
  }
  DestroyMenu(menu);
  return items;
}

TEST(Menus, TheThreeMenusHoldTheSameCommandsInTheSameOrder) {
  const auto menu2 = CommandItems(2);
  const auto menu3 = CommandItems(3);
  const auto menu4 = CommandItems(4);
  ASSERT_EQ(menu2.size(), 20u);
  ASSERT_EQ(menu3.size(), 19u);
  ASSERT_EQ(menu4.size(), 19u);
  for (std::size_t i = 0; i < menu2.size(); ++i) {
    EXPECT_EQ(menu2[i].id, 4000 + i);
    EXPECT_NE(MenuCommandFunction(menu2[i].id), nullptr) << menu2[i].id;
  }
  // Menus 3 and 4 lack the chemical database (4013), the fourteenth item of menu 2.
  for (std::size_t i = 0; i < menu3.size(); ++i) {
    const UINT norwegian = menu2[i < 13 ? i : i + 1].id;
    EXPECT_EQ(menu3[i].id, 4020 + i);
    EXPECT_EQ(menu4[i].id, 4039 + i);
    EXPECT_EQ(MenuCommandFunction(menu3[i].id), MenuCommandFunction(norwegian)) << menu3[i].id;
    EXPECT_EQ(MenuCommandFunction(menu4[i].id), MenuCommandFunction(norwegian)) << menu4[i].id;
  }
  EXPECT_EQ(menu2[3].text, "Molelylkalkulator");
  EXPECT_EQ(menu3[3].text, "Molekylkalkulator");
  EXPECT_EQ(menu2[10].text, "Kurvetilpasning && Funk.plott");
  EXPECT_EQ(menu4[10].text, "Curve Fit && Function Plot");
  EXPECT_EQ(MenuCommandFunction(3999), nullptr);
  EXPECT_EQ(MenuCommandFunction(4058), nullptr);
}

struct ToolCommand {
  UINT menu2;
  UINT menu3;
  UINT menu4;
  const char* tool;
};

constexpr ToolCommand kToolCommands[] = {
    {4000, 4020, 4039, "TREBPARA"},      {4002, 4022, 4041, "CALCULATOR"},
    {4003, 4023, 4042, "MOLEKYLKALKULATOR"}, {4004, 4024, 4043, "BALANSERE"},
    {4005, 4025, 4044, "TERMODYNAMIKK"}, {4006, 4026, 4045, "REDOKS"},
    {4007, 4027, 4046, "SOLUPROD"},      {4008, 4028, 4047, "SYREBASE"},
    {4009, 4029, 4048, "MASSSP"},        {4010, 4030, 4049, "FUNCPLOT"},
    {4011, 4031, 4050, "MOLVIEW"},       {4012, 4032, 4051, "TRIPLOT"},
    {4013, 0, 0, "KJEMIKALIEDATABASE"},  {4014, 4033, 4052, "ORDLISTE"},
    {4015, 4034, 4053, "PERIODESYSTEMET"}, {4016, 4035, 4054, "INDIKATORER"},
    {4017, 4036, 4055, "CONVERT"},       {4018, 4037, 4056, "GASEQ1"},
    {4019, 4038, 4057, "OMTREBIN"},
};

TEST_F(ShellProgramTest, EveryMenuCommandStartsItsToolOverTheMainWindow) {
  Start();
  HWND frame = Frame();
  for (const ToolCommand& command : kToolCommands) {
    for (UINT id : {command.menu2, command.menu3, command.menu4}) {
      if (id == 0) continue;
      SCOPED_TRACE(id);
      STEP(MenuCommand(id));
      EXPECT_EQ(OpenedTool(), command.tool);
      if (Boxes().empty()) {
        EXPECT_EQ(Owner(Driver().ActiveWindow()), frame);
      }
      CloseOpenedTool();
      ASSERT_EQ(Driver().ActiveWindow(), frame);
    }
  }
}

TEST_F(ShellProgramTest, ExitEndsTheProgramWithoutTouchingTheSettings) {
  const std::string settings = SettingsWith({{3, "44"}, {41, "5"}});
  Start(settings);
  STEP(Do([] { PeriodicTableProperty = 7; }));
  ASSERT_TRUE(Driver().MenuCommand(4001));
  ASSERT_TRUE(Driver().Finished());
  EXPECT_EQ(Driver().ExitCode(), 0);
  EXPECT_EQ(Home().Read("dats/trebpar.dat"), settings);
}

TEST_F(ShellProgramTest, TheEnglishSettingKeepsTheNorwegianMenu) {
  Start(SettingsWith({{3, "44"}}));
  HWND frame = Frame();
  const auto [count, first, database] = Driver().Call([frame] {
    HMENU menu = GetMenu(frame);
    char text[64] = {}, item[64] = {};
    GetMenuString(menu, 0, text, sizeof text, MF_BYPOSITION);
    GetMenuString(menu, 4013, item, sizeof item, MF_BYCOMMAND);
    return std::tuple{GetMenuItemCount(menu), std::string(text), std::string(item)};
  });
  EXPECT_EQ(count, 7);
  EXPECT_EQ(first, "Fil");
  EXPECT_EQ(database, "Kjemikaliedatabase");
}

}  // namespace
