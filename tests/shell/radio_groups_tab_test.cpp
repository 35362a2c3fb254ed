// Tab and Shift+Tab through every shipped dialog that has radio buttons: the focus enters each group at its
// checked radio and no choice changes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "platform/controls/button.h"
#include "platform/dialogs/dialog_navigation.h"
#include "ptable/run_functions.h"
#include "reference/quick_edit_dlg.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/shell/shell_program_fixture.h"

namespace {

const ToolOpener kRadioDialogs[] = {
    {"TREBPARA", 4000, nullptr},
    {"CALCULATOR", 4002, nullptr},
    {"MASSSP", 4009, nullptr},
    {"FUNCPLOT", 4010, nullptr},
    {"MOLVIEW", 4011, nullptr},
    {"TRIPLOT", 4012, nullptr},
    {"KJEMIKALIEDATABASE", 4013, nullptr},
    {"PERIODESYSTEMET", 4015, nullptr},
    {"EGENSKAPER", 0, [](CWnd* frame) { ShowElementPropertiesDialog(frame); }},
    {"PERSYSGRAF", 0, [](CWnd* frame) { RunPeriodicGraphDialog(frame); }},
    {"PLAKAT", 0, [](CWnd* frame) { ShowQuickEditDialog(frame); }},
    {"UORG1", 0, [](CWnd* frame) { RunQualitativeAnalysisDialog(frame); }},
};

// The shipped templates that hold an auto radio button.
std::set<std::string> TemplatesWithRadios() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "resources" / "dialogs")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("BS_AUTORADIOBUTTON") != std::string::npos) names.insert(entry.path().stem().string());
  }
  return names;
}

struct RadioState {
  std::map<int, UINT> checks;    // id -> check of every auto radio button
  std::set<int> reachable;       // the checked ones, visible and enabled, in a group with a radio tab stop
};

bool Usable(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window); }
bool AutoRadio(HWND window) {
  return GetClassNameOf(window) == "Button" && (GetWindowLong(window, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

class RadioGroupsTab : public ShellProgramTest {
 protected:
  RadioState Radios(HWND dialog) {
    return Driver().Call([dialog] {
      RadioState state;
      for (HWND child : ChildWindows(dialog)) {
        if (!AutoRadio(child)) continue;
        const UINT check = static_cast<UINT>(SendMessage(child, BM_GETCHECK, 0, 0));
        state.checks[GetDlgCtrlID(child)] = check;
        if (check == BST_CHECKED && Usable(child) &&
            std::ranges::any_of(GroupMembers(child), [](HWND member) {
              return Usable(member) && AutoRadio(member) && (GetWindowLong(member, GWL_STYLE) & WS_TABSTOP);
            }))
          state.reachable.insert(GetDlgCtrlID(child));
      }
      return state;
    });
  }
  int TabStops(HWND dialog) {
    return Driver().Call([dialog] {
      int stops = 0;
      for (HWND child : ChildWindows(dialog)) stops += Usable(child) && (GetWindowLong(child, GWL_STYLE) & WS_TABSTOP);
      return stops;
    });
  }
};

TEST_F(RadioGroupsTab, EveryShippedDialogWithRadiosIsInTheTable) {
  std::set<std::string> listed;
  for (const ToolOpener& dialog : kRadioDialogs) listed.insert(dialog.tool);
  EXPECT_EQ(listed, TemplatesWithRadios());
}

TEST_F(RadioGroupsTab, TabAndShiftTabEnterEachGroupAtItsChoiceAndChangeNone) {
  Start();
  STEP(Do([] { FirstStartFlag = 0; }));
  HWND frame = Frame();
  for (const ToolOpener& tool : kRadioDialogs) {
    SCOPED_TRACE(tool.tool);
    OpenTool(tool);
    if (HasFatalFailure()) return;
    HWND dialog = Driver().ActiveWindow();
    const RadioState before = Radios(dialog);
    ASSERT_FALSE(before.checks.empty());
    std::set<int> visited;
    const int presses = TabStops(dialog) + 1;
    for (const char* key : {"Tab", "Shift+Tab"}) {
      for (int i = 0; i < presses; ++i) {
        STEP(PressKey(key));
        visited.insert(Driver().Call([] { return GetDlgCtrlID(GetFocus()); }));
      }
    }
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(Driver().ActiveWindow(), dialog);
    const RadioState after = Radios(dialog);
    EXPECT_EQ(after.checks, before.checks);
    for (const int id : before.reachable) EXPECT_TRUE(visited.count(id)) << "never reached radio " << id;
    STEP(CloseWindow(dialog));
    ASSERT_EQ(Driver().ActiveWindow(), frame);
  }
}

}  // namespace
