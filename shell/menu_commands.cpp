#include "shell/menu_commands.h"

#include "platform/afx/wnd.h"

namespace {

// One menu item under its ids in menus 2, 3 and 4 (0: the menu has no such item).
struct MenuItemCommand {
  UINT menu2;
  UINT menu3;
  UINT menu4;
  RunFunction run;
};

constexpr MenuItemCommand kMenuCommands[] = {
    {4000, 4020, 4039, tools::RunSetupDialog},
    {4001, 4021, 4040, CloseActiveWindow},
    {4002, 4022, 4041, tools::RunCalculatorDialog},
    {4003, 4023, 4042, tools::RunMolecularCalculatorDialog},
    {4004, 4024, 4043, tools::RunBalanceDialog},
    {4005, 4025, 4044, tools::RunThermochemistryDialog},
    {4006, 4026, 4045, tools::RunElectrochemistryDialog},
    {4007, 4027, 4046, tools::RunSolubilityProductDialog},
    {4008, 4028, 4047, tools::RunWeakAcidBaseDialog},
    {4009, 4029, 4048, tools::RunSpectroscopyDialog},
    {4010, 4030, 4049, tools::RunFuncPlotDialog},
    {4011, 4031, 4050, tools::RunMolViewDialog},
    {4012, 4032, 4051, tools::RunTernaryPlotDialog},
    {4013, 0, 0, tools::RunChemicalDatabaseDialog},
    {4014, 4033, 4052, tools::RunDictionaryDialog},
    {4015, 4034, 4053, tools::RunPeriodicTableDialog},
    {4016, 4035, 4054, tools::RunIndicatorsDialog},
    {4017, 4036, 4055, tools::RunConvertDialog},
    {4018, 4037, 4056, tools::RunGasEquationsDialog},
    {4019, 4038, 4057, tools::RunAboutDialog},
};

}  // namespace

RunFunction MenuCommandFunction(UINT id) {
  if (id == 0) return nullptr;
  for (const MenuItemCommand& command : kMenuCommands) {
    if (id == command.menu2 || id == command.menu3 || id == command.menu4) return command.run;
  }
  return nullptr;
}

int CloseActiveWindow(CWnd* window) {
  if (window) window->DestroyWindow();
  return 0;
}
