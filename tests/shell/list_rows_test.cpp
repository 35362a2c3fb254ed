// The lists as the program shows them, with the fonts their dialogs give them: each shows whole rows only.
#include "platform/controls/control_messages.h"
#include "ptable/run_functions.h"
#include "reference/quick_edit_dlg.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/thermochemistry_run_functions.h"
#include "tests/shell/shell_program_fixture.h"

namespace {

const ToolOpener kDialogsWithLists[] = {
    {"TERMODYNAMIKK", 4005, nullptr},
    {"REDOKS", 4006, nullptr},
    {"TERMODATA", 0, [](CWnd* frame) { RunThermoDataDialog(frame); }},
    {"REDOXDAT", 0, [](CWnd* frame) { RunRedoxDataDialog(frame); }},
    {"PLAKAT", 0, [](CWnd* frame) { ShowQuickEditDialog(frame); }},
    {"EGENSKAPER", 0, [](CWnd* frame) { ShowElementPropertiesDialog(frame); }},
};

struct ListRows {
  int id;
  int height;  // of the client area, in pixels
  int row;
};

TEST_F(ShellProgramTest, ListsShowWholeRowsAtTheirDialogsFonts) {
  Start();
  for (const ToolOpener& tool : kDialogsWithLists) {
    SCOPED_TRACE(tool.tool);
    OpenTool(tool);
    if (HasFatalFailure()) return;
    HWND dialog = Driver().ActiveWindow();
    const auto lists = Driver().Call([dialog] {
      std::vector<ListRows> found;
      for (HWND child : ChildWindows(dialog)) {
        if (GetClassNameOf(child) != "ListBox") continue;
        RECT client;
        GetClientRect(child, &client);
        found.push_back({GetDlgCtrlID(child), static_cast<int>(client.bottom),
                         static_cast<int>(SendMessage(child, LB_GETITEMHEIGHT, 0, 0))});
      }
      return found;
    });
    EXPECT_FALSE(lists.empty());
    for (const ListRows& list : lists)
      EXPECT_EQ(list.height % list.row, 0) << list.id << ": " << list.height << " px, rows of " << list.row;
    STEP(CloseWindow(dialog));
  }
}

}  // namespace
