// What the dialog bases do for every dialog: commands no map handles reach the application, and a window
// presses its own buttons.
#include <gtest/gtest.h>

#include "framework/click_dialog_button.h"
#include "framework/dialog_life.h"
#include "framework/sim_modal_dlg.h"
#include "platform/afx/afxwin.h"
#include "platform/driver/ui_driver.h"
#include "tests/platform/resources_fixture.h"

namespace {

// Button 10 starts hidden and button 11 starts disabled, so no real click can reach either of
// them. Button 2 lets Escape close the dialog in TearDown.
constexpr const char* kTemplate = R"(DIALOG BEHAVIOURTEST
CAPTION "Behaviour"
STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
FONT 8 "Helv"
RECT 10 10 100 40
CONTROL button 10 "Hidden" 4 4 40 14 NOT WS_VISIBLE
CONTROL button 11 "Disabled" 4 20 40 14 WS_DISABLED
CONTROL button 2 "Lukk" 50 20 40 14 WS_TABSTOP
)";

// The handlers append to this log on the UI thread, and the tests read it back only through
// driver_.Call.
std::vector<std::string> g_events;

class BehaviourApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    auto* frame = new CFrameWnd;
    frame->Create(nullptr, "App frame", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, {0, 0, 200, 200});
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    return TRUE;
  }

 protected:
  // This handler records every command from 4000 to 4057 that reaches the application. The first
  // test sends 4005, which lies inside that range.
  void OnMenuCommand(UINT id) { g_events.push_back("app " + std::to_string(id)); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BehaviourApp, CWinApp)
  ON_COMMAND_RANGE(4000, 4057, OnMenuCommand)
END_MESSAGE_MAP()

class BehaviourDlg : public CSimModalDlg {
 public:
  using CSimModalDlg::CSimModalDlg;

 protected:
  void OnHidden() { g_events.push_back("hidden"); }
  void OnDisabled() {
    g_events.push_back("disabled");
    // In the expected log, "hidden" falls between "disabled" and "disabled done". This shows that
    // the nested click runs button 10's handler before ClickDialogButton returns.
    ClickDialogButton(m_hWnd, 10);  // pressed from inside another button's handler
    g_events.push_back("disabled done");
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BehaviourDlg, CSimModalDlg)
  ON_BN_CLICKED(10, OnHidden)
  ON_BN_CLICKED(11, OnDisabled)
END_MESSAGE_MAP()

class DialogBehaviour : public ::testing::Test {
 protected:
  ScopedResource template_{ResourceType::Dialog, "BEHAVIOURTEST", kTemplate};
  UiDriver driver_{[] {
    // The app object is a local of the same lambda that calls AfxWinMain, so it lives for the
    // whole run.
    BehaviourApp app;
    return AfxWinMain();
  }};
  HWND dialog_ = nullptr;

  void SetUp() override {
    // The log is cleared before the dialog opens. The dialog is then found as the active window
    // and checked by its caption.
    g_events.clear();
    ASSERT_TRUE(driver_.Do([] { RunModalDialog<BehaviourDlg>("BEHAVIOURTEST", AfxGetMainWnd()); }));
    dialog_ = driver_.ActiveWindow();
    ASSERT_EQ(driver_.Text(dialog_), "Behaviour");
  }
  void TearDown() override { driver_.PressKey("Escape"); }
  std::vector<std::string> Events() { return driver_.Call([] { return g_events; }); }
};

TEST_F(DialogBehaviour, CommandsTheDialogDoesNotHandleReachTheApplication) {
  // The dialog's map has no entry for 4005, so the command goes on to the application's range
  // handler, and that is the only event logged.
  ASSERT_TRUE(driver_.Do([this] { SendMessage(dialog_, WM_COMMAND, 4005, 0); }));
  EXPECT_EQ(Events(), std::vector<std::string>{"app 4005"});
}

TEST_F(DialogBehaviour, ClickDialogButtonRunsTheHandlerOfHiddenAndDisabledButtons) {
  ASSERT_TRUE(driver_.Do([this] {
    // Button 11 is disabled, yet its handler runs, and the click on the hidden button 10 nests
    // inside it.
    ClickDialogButton(dialog_, 11);
    g_events.push_back("returned");
  }));
  EXPECT_EQ(Events(), (std::vector<std::string>{"disabled", "hidden", "disabled done", "returned"}));
}

}  // namespace
