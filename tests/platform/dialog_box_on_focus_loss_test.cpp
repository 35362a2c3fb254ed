// A field whose check shows a message box when it loses the focus: the click that took the focus away ends
// with the box (its owner was disabled, which cancels the press and frees the mouse), so the next click
// after the box goes to the control under the pointer and typing lands there.
#include "platform/controls/control_messages.h"
#include "platform/driver/ui_driver.h"
#include "platform/dialogs/message_box.h"
#include "tests/platform/dialog_test_support.h"

namespace {

constexpr int kChecked = 200, kOther = 201, kNext = 202, kList = 203, kButton = 204;

std::vector<std::string> g_clicks;  // written on the UI thread, read once it is idle

LRESULT CheckingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  if (message != WM_COMMAND) return message == WM_INITDIALOG;
  if (LOWORD(wParam) == kChecked && HIWORD(wParam) == EN_KILLFOCUS &&
      GetWindowTextString(GetDlgItem(dialog, kChecked)) != "1") {
    SetDlgItemText(dialog, kChecked, "1");
    MessageBox(dialog, "Not a number", "TREBIN", MB_OK);
  }
  if (LOWORD(wParam) == kButton && HIWORD(wParam) == BN_CLICKED) g_clicks.push_back("button");
  return TRUE;
}

int RunCheckingDialog() { return RunModelessDialog("FOCUSBOX", &CheckingProc); }

class BoxOnFocusLoss : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    g_clicks.clear();
    AddTemplate("FOCUSBOX",
                "CAPTION \"Checks\"\nSTYLE WS_POPUP WS_CAPTION WS_VISIBLE\nRECT 0 0 220 120\n"
                "CONTROL edit 200 \"1\" 5 5 60 12 WS_BORDER WS_TABSTOP\n"
                "CONTROL edit 201 \"name\" 5 25 60 12 WS_BORDER WS_TABSTOP\n"
                "CONTROL edit 202 \"colour\" 5 45 60 12 WS_BORDER WS_TABSTOP\n"
                "CONTROL listbox 203 \"\" 80 5 60 60 LBS_NOTIFY WS_BORDER WS_TABSTOP\n"
                "CONTROL button 204 \"Store\" 150 5 50 14 WS_TABSTOP\n");
  }
};

TEST_F(BoxOnFocusLoss, TheClickAfterTheBoxGoesToTheControlUnderThePointer) {
  // Whatever kind of control the click that raised the box was on.
  for (int pressed : {kOther, kList, kButton}) {
    SCOPED_TRACE(pressed);
    g_clicks.clear();
    UiDriver driver(&RunCheckingDialog);
    HWND list = driver.Control(kList);
    ASSERT_TRUE(driver.Do([list] { SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("first")); }));
    ASSERT_TRUE(driver.ClickControl(kChecked)) << driver.error();
    ASSERT_TRUE(driver.TypeText("x"));

    ASSERT_TRUE(driver.ClickControl(pressed)) << driver.error();
    ASSERT_EQ(driver.Call([] { return OpenMessageBoxes(); }).size(), 1u);
    ASSERT_TRUE(driver.ClickControl(IDOK)) << driver.error();
    ASSERT_TRUE(driver.Call([] { return OpenMessageBoxes(); }).empty());
    EXPECT_EQ(driver.Capture(), nullptr);

    ASSERT_TRUE(driver.ClickControl(kNext)) << driver.error();
    EXPECT_EQ(driver.Focus(), driver.Control(kNext));
    HWND next = driver.Control(kNext);
    ASSERT_TRUE(driver.Do([next] { SendMessage(next, EM_SETSEL, 0, -1); }));
    ASSERT_TRUE(driver.TypeText("red"));
    EXPECT_EQ(driver.Text(driver.Control(kNext)), "red");
    EXPECT_EQ(driver.Text(driver.Control(kOther)), "name");
    EXPECT_TRUE(g_clicks.empty());
    EXPECT_EQ(driver.Capture(), nullptr);
  }
}

}  // namespace
