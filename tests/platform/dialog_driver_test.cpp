// The test driver on real dialogs, buttons and message boxes: what trebin-script's commands rely on.
#include <functional>

#include "platform/driver/inspectors.h"
#include "platform/driver/ui_driver.h"
#include "platform/dialogs/message_box.h"
#include "tests/platform/dialog_test_support.h"

namespace {

std::vector<std::string> g_events;  // written on the UI thread, read once it is idle

LRESULT ToolProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return message == WM_INITDIALOG;
  int id = LOWORD(wParam);
  if (id == IDOK || id == IDCANCEL) EndDialog(dialog, id);
  return TRUE;
}

LRESULT MainProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  if (message != WM_COMMAND) return message == WM_INITDIALOG;
  switch (LOWORD(wParam)) {
    case 100: g_events.push_back("tool " + std::to_string(DialogBox(nullptr, "DRVTOOL", dialog, &ToolProc))); break;
    case 103:  // owner-drawn, opening the tool on a click only
      if (HIWORD(wParam) == BN_CLICKED) {
        g_events.push_back("tool " + std::to_string(DialogBox(nullptr, "DRVTOOL", dialog, &ToolProc)));
      }
      break;
    case 104: g_events.push_back(HIWORD(wParam) == BN_CLICKED ? "clicked" : "double clicked"); break;
    case 101: {
      int answer = MessageBox(dialog, "Save the list?\n\nIt changed.", "TREBIN", MB_YESNO | MB_ICONQUESTION);
      g_events.push_back("box " + std::to_string(answer));
      break;
    }
    case IDCANCEL: DestroyWindow(dialog); break;
    default: break;
  }
  return TRUE;
}

int RunMainDialog() { return RunModelessDialog("DRVMAIN", &MainProc); }

class DialogDriver : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    g_events.clear();
    AddTemplate("DRVMAIN",
                "CAPTION \"Main\"\nSTYLE WS_POPUP WS_VISIBLE\nRECT 0 0 200 100\n"
                "CONTROL static 10 \"Label\" 5 5 60 8\n"
                "CONTROL button 100 \"Tool\" 5 20 40 14 WS_TABSTOP\n"
                "CONTROL button 101 \"Ask\" 5 40 40 14 WS_TABSTOP\n"
                "CONTROL button 102 \"Option\" 5 60 60 14 BS_AUTOCHECKBOX WS_TABSTOP\n"
                "CONTROL button 103 \"Picture\" 100 20 40 14 BS_OWNERDRAW WS_TABSTOP\n"
                "CONTROL button 104 \"Picture\" 100 40 40 14 BS_OWNERDRAW WS_TABSTOP\n");
    AddTemplate("DRVTOOL",
                "CAPTION \"Tool\"\nSTYLE WS_POPUP WS_CAPTION\nRECT 20 20 100 60\n"
                "CONTROL button 1 \"OK\" 5 5 40 14 BS_DEFPUSHBUTTON WS_TABSTOP NOT WS_VISIBLE WS_DISABLED\n"
                "CONTROL button 3 \"Check\" 5 45 40 14 BS_AUTOCHECKBOX WS_TABSTOP\n"
                "CONTROL button 2 \"Close\" 5 25 40 14 WS_TABSTOP\n");
  }
  void TearDown() override { DialogTest::TearDown(); }
};

TEST_F(DialogDriver, CommandsWorkInsideModalDialogsAndMessageBoxes) {
  UiDriver driver(&RunMainDialog);
  const DriverInspectors& inspect = GetDriverInspectors();
  ASSERT_NE(inspect.template_name, nullptr);
  HWND main = driver.ActiveWindow();
  EXPECT_EQ(driver.Call([&] { return inspect.template_name(main); }), "DRVMAIN");
  EXPECT_EQ(driver.Text(driver.Control(10)), "Label");
  EXPECT_FALSE(driver.ClickControl(10));  // labels let clicks through

  ASSERT_TRUE(driver.ClickControl(102)) << driver.error();
  HWND option = driver.Control(102);
  HWND push = driver.Control(100);
  EXPECT_EQ(driver.Call([&] { return inspect.check_state(option); }), 1);
  EXPECT_EQ(driver.Call([&] { return inspect.check_state(push); }), -1);

  ASSERT_TRUE(driver.ClickControl(100)) << driver.error();  // the tool runs modally now
  HWND tool = driver.ActiveWindow();
  EXPECT_EQ(driver.Text(tool), "Tool");
  EXPECT_FALSE(driver.Enabled(main));
  ASSERT_TRUE(driver.PressKey("Enter"));  // the focus is on the check box and OK is hidden and disabled: nothing
  EXPECT_EQ(driver.ActiveWindow(), tool);
  ASSERT_TRUE(driver.PressKey("Escape"));
  EXPECT_EQ(driver.ActiveWindow(), main);
  EXPECT_EQ(driver.Call([] { return g_events; }), (std::vector<std::string>{"tool 2"}));

  ASSERT_TRUE(driver.ClickControl(101));
  auto box = driver.Call([&] { return inspect.open_message_box(); });
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->text, "Save the list?\n\nIt changed.");
  EXPECT_EQ(box->caption, "TREBIN");
  ASSERT_EQ(box->buttons.size(), 2u);
  EXPECT_EQ(box->buttons[1], (std::pair<std::string, int>{"No", IDNO}));
  ASSERT_TRUE(driver.ClickControl(IDNO)) << driver.error();
  EXPECT_FALSE(driver.Call([&] { return inspect.open_message_box(); }).has_value());
  EXPECT_EQ(driver.Call([] { return g_events; }), (std::vector<std::string>{"tool 2", "box 7"}));

  ASSERT_TRUE(driver.PressKey("Escape"));
  EXPECT_TRUE(driver.Finished());
}

// Clicks come as a user makes them, however fast the driver sends them: separate ones never pair up as a double
// click (an owner-drawn button would report that instead of its click), the two of a double click always do.
TEST_F(DialogDriver, SeparateClicksStaySingleAndADoubleClickPairsUp) {
  UiDriver driver(&RunMainDialog);
  HWND main = driver.ActiveWindow();
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(driver.ClickControl(103)) << driver.error();
    EXPECT_EQ(driver.Text(driver.ActiveWindow()), "Tool") << round;
    ASSERT_TRUE(driver.PressKey("Escape")) << driver.error();
    ASSERT_EQ(driver.ActiveWindow(), main);
  }
  ASSERT_TRUE(driver.DoubleClickControl(104)) << driver.error();
  ASSERT_TRUE(driver.ClickControl(104)) << driver.error();
  EXPECT_EQ(driver.Call([] { return g_events; }),
            (std::vector<std::string>{"tool 2", "tool 2", "tool 2", "clicked", "double clicked", "clicked"}));
}

// Input that no window takes fails, with what went wrong, instead of doing nothing.
TEST_F(DialogDriver, InputNothingTakesFails) {
  UiDriver driver(&RunMainDialog);
  HWND main = driver.ActiveWindow();
  ASSERT_TRUE(driver.Do([main] { EnableWindow(main, FALSE); }));
  struct Case {
    const char* what;
    std::function<bool()> input;
    const char* error;
  };
  const Case cases[] = {
      {"key", [&] { return driver.PressKey("Escape"); }, "no window took the key"},
      {"typing", [&] { return driver.TypeText("ab"); }, "no window took the key"},
      {"close", [&] { return driver.CloseWindow(); }, "the window to close is disabled"},
      {"click", [&] { return driver.ClickControl(100); }, "control 100 is hidden, disabled or covered"},
      {"menu", [&] { return driver.MenuCommand(100); }, "the menu's window is disabled"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.input()) << c.what;
    EXPECT_NE(driver.error().find(c.error), std::string::npos) << c.what << ": " << driver.error();
  }
  ASSERT_TRUE(driver.Do([main] { EnableWindow(main, TRUE); }));
  EXPECT_TRUE(driver.Call([] { return g_events; }).empty());
}

}  // namespace
