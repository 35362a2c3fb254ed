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
    {4000, 4020, 4039, RunSetupDialog},
    {4001, 4021, 4040, CloseActiveWindow},
    {4002, 4022, 4041, RunCalculatorDialog},
    {4003, 4023, 4042, RunMolecularCalculatorDialog},
    {4004, 4024, 4043, RunBalanceDialog},
    {4005, 4025, 4044, RunThermochemistryDialog},
    {4006, 4026, 4045, RunElectrochemistryDialog},
    {4007, 4027, 4046, RunSolubilityProductDialog},
    {4008, 4028, 4047, RunWeakAcidBaseDialog},
    {4009, 4029, 4048, RunSpectroscopyDialog},
    {4010, 4030, 4049, RunFuncPlotDialog},
    {4011, 4031, 4050, RunMolViewDialog},
    {4012, 4032, 4051, RunTernaryPlotDialog},
    {4013, 0, 0, RunChemicalDatabaseDialog},
    {4014, 4033, 4052, RunDictionaryDialog},
    {4015, 4034, 4053, RunPeriodicTableDialog},
    {4016, 4035, 4054, RunIndicatorsDialog},
    {4017, 4036, 4055, RunConvertDialog},
    {4018, 4037, 4056, RunGasEquationsDialog},
    {4019, 4038, 4057, RunAboutDialog},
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
