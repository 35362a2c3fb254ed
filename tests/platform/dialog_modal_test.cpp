// Modal and modeless dialog life: the modal loop, EndDialog, owners disabled and re-activated, nesting.
#include "platform/afx/dialog.h"
#include "platform/dialogs/message_box.h"
#include "tests/platform/dialog_test_support.h"

namespace {

using Lines = std::vector<std::string>;

// A dialog whose hooks a test sets, logging what happens to it.
class ScriptedDialog : public CDialog {
 public:
  using CDialog::CDialog;

  std::function<BOOL(ScriptedDialog&)> on_init;
  std::function<void(ScriptedDialog&)> on_button;  // control 100 clicked
  std::function<void(ScriptedDialog&)> on_cancel;
  Lines log;

  BOOL OnInitDialog() override { return on_init ? on_init(*this) : CDialog::OnInitDialog(); }
  void OnCancel() override {
    log.push_back("cancel");
    if (on_cancel) {
      on_cancel(*this);
    } else {
      CDialog::OnCancel();
    }
  }

 protected:
  void OnButton() {
    if (on_button) on_button(*this);
  }
  void OnShowWindow(BOOL show, UINT) { log.push_back(show ? "shown" : "hidden"); }
  void OnActivate(UINT state, CWnd*, BOOL) {
    log.push_back(state == WA_INACTIVE ? "inactive" : "active");
    Default();
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScriptedDialog, CDialog)
  ON_BN_CLICKED(100, OnButton)
  ON_WM_SHOWWINDOW()
  ON_WM_ACTIVATE()
END_MESSAGE_MAP()

constexpr const char* kBody =
    "STYLE WS_POPUP WS_CAPTION WS_SYSMENU\n"
    "RECT 10 10 120 80\n"
    "CONTROL button 1 \"OK\" 5 5 40 14 BS_DEFPUSHBUTTON WS_TABSTOP\n"
    "CONTROL button 2 \"Close\" 5 25 40 14 WS_TABSTOP\n"
    "CONTROL button 100 \"Open\" 5 45 40 14 WS_TABSTOP\n"
    "CONTROL button 101 \"Check\" 5 65 40 14 BS_AUTOCHECKBOX WS_TABSTOP\n";

class DialogModal : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    AddTemplate("MAIN", std::string("STYLE WS_POPUP WS_VISIBLE\n") + "RECT 0 0 300 200\n"
                "CONTROL button 100 \"Open\" 5 45 40 14 WS_TABSTOP\n"
                "CONTROL button 101 \"Check\" 5 65 40 14 BS_AUTOCHECKBOX WS_TABSTOP\n");
    AddTemplate("TOOL", kBody);
    AddTemplate("CHILD", kBody);
  }
};

TEST_F(DialogModal, EnterAndEscapeEndTheRunWithOkAndCancel) {
  struct Case {
    UINT key;
    INT_PTR result;
  };
  for (const Case& c : {Case{VK_RETURN, IDOK}, Case{VK_ESCAPE, IDCANCEL}}) {
    ScriptedDialog dialog("TOOL");
    HWND seen = nullptr;
    IdleSteps steps({[&] {
      seen = GetActiveWindow();
      EXPECT_TRUE(IsWindowVisible(seen));
      PressKey(c.key);
    }});
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
  }
}

TEST_F(DialogModal, MissingTemplateGivesMinusOne) {
  ScriptedDialog dialog("NOSUCHDIALOG");
  EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogModal, EndDialogDuringInitDialogNeverShowsTheDialog) {
  struct Case {
    const char* how;
    std::function<void(ScriptedDialog&)> end;
    INT_PTR result;
  };
  const Case cases[] = {
      {"EndDialog", [](ScriptedDialog& d) { d.EndDialog(7); }, 7},
      {"click on Close", [](ScriptedDialog& d) { SendClick(d.GetDlgItem(IDCANCEL)->m_hWnd); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    ScriptedDialog dialog("TOOL");
    dialog.on_init = [&](ScriptedDialog& d) {
      c.end(d);
      return TRUE;
    };
    EXPECT_EQ(dialog.DoModal(), c.result) << c.how;
    EXPECT_EQ(std::count(dialog.log.begin(), dialog.log.end(), "shown"), 0) << c.how;
  }
}

TEST_F(DialogModal, ModalRunInsideAnotherDialogsInitDialog) {
  ScriptedDialog outer("TOOL");
  INT_PTR inner_result = 0;
  bool owner_was_outer = false;
  outer.on_init = [&](ScriptedDialog& d) {
    ScriptedDialog inner("CHILD", &d);
    inner.on_init = [&](ScriptedDialog& i) {
      owner_was_outer = ::GetWindow(i.m_hWnd, GW_OWNER) == d.m_hWnd;
      return TRUE;
    };
    inner_result = inner.DoModal();
    return TRUE;
  };
  IdleSteps steps({[] { PressKey(VK_ESCAPE); },   // ends the inner dialog
                   [] { PressKey(VK_RETURN); }});  // then the outer one, shown only now
  EXPECT_EQ(outer.DoModal(), IDOK);
  EXPECT_EQ(inner_result, IDCANCEL);
  EXPECT_TRUE(owner_was_outer);
  EXPECT_TRUE(steps.done());
}

TEST_F(DialogModal, OwnerIsDisabledMeanwhileThenEnabledAndActivated) {
  ScriptedDialog main("MAIN");
  ASSERT_TRUE(main.Create("MAIN"));
  bool disabled_meanwhile = false;
  main.on_button = [&](ScriptedDialog& owner) {
    ScriptedDialog tool("TOOL", &owner);
    IdleSteps steps({[&] {
      disabled_meanwhile = !::IsWindowEnabled(owner.m_hWnd);
      PressKey(VK_ESCAPE);
    }});
    owner.log.clear();
    tool.DoModal();
  };
  SendClick(::GetDlgItem(main.m_hWnd, 100));
  EXPECT_TRUE(disabled_meanwhile);
  EXPECT_TRUE(::IsWindowEnabled(main.m_hWnd));
  EXPECT_EQ(main.log, (Lines{"inactive", "active"}));
  EXPECT_EQ(GetActiveWindow(), main.m_hWnd);
  EXPECT_EQ(GetFocus(), ::GetDlgItem(main.m_hWnd, 100));  // the clicked button had the focus
}

TEST_F(DialogModal, FocusComesBackToTheControlThatHadItWhenTheChildCloses) {
  ScriptedDialog main("MAIN");
  ASSERT_TRUE(main.Create("MAIN"));
  HWND check = ::GetDlgItem(main.m_hWnd, 101);
  ::SetFocus(check);
  ScriptedDialog tool("TOOL", &main);
  IdleSteps steps({[] { PressKey(VK_ESCAPE); }});
  main.log.clear();
  tool.DoModal();
  EXPECT_EQ(main.log, (Lines{"inactive", "active"}));
  EXPECT_EQ(GetFocus(), check);
}

TEST_F(DialogModal, NestedRunsDisableTheWholeOwnerChain) {
  ScriptedDialog main("MAIN");
  ASSERT_TRUE(main.Create("MAIN"));
  ScriptedDialog tool("TOOL", &main);
  tool.on_button = [&](ScriptedDialog& owner) { ScriptedDialog("CHILD", &owner).DoModal(); };
  bool main_disabled = false;
  bool tool_disabled = false;
  IdleSteps steps({[&] { SendClick(tool.GetDlgItem(100)->m_hWnd); },
                   [&] {  // in the child's loop
                     main_disabled = !::IsWindowEnabled(main.m_hWnd);
                     tool_disabled = !::IsWindowEnabled(tool.m_hWnd);
                     PressKey(VK_ESCAPE);
                   },
                   [&] {
                     EXPECT_TRUE(::IsWindowEnabled(tool.m_hWnd));
                     EXPECT_FALSE(::IsWindowEnabled(main.m_hWnd));
                     PressKey(VK_ESCAPE);
                   }});
  EXPECT_EQ(tool.DoModal(), IDCANCEL);
  EXPECT_TRUE(main_disabled);
  EXPECT_TRUE(tool_disabled);
  EXPECT_TRUE(::IsWindowEnabled(main.m_hWnd));
}

TEST_F(DialogModal, MessageBoxInsideAModalDialog) {
  ScriptedDialog tool("TOOL");
  int answer = 0;
  std::vector<MessageBoxInfo> open;
  HWND tool_window = nullptr;
  HWND box_owner = nullptr;
  bool tool_disabled = false;
  tool.on_button = [&](ScriptedDialog& d) { answer = MessageBox(d.m_hWnd, "Sure?", "TREBIN", MB_YESNO | MB_ICONQUESTION); };
  IdleSteps steps({[&] { SendClick(tool.GetDlgItem(100)->m_hWnd); },
                   [&] {
                     open = OpenMessageBoxes();
                     if (!open.empty()) box_owner = GetWindow(open[0].window, GW_OWNER);
                     tool_window = tool.m_hWnd;
                     tool_disabled = !::IsWindowEnabled(tool.m_hWnd);
                     PressKey(VK_RIGHT);
                   },
                   [] { PressKey(VK_RETURN); },
                   [] { PressKey(VK_ESCAPE); }});
  EXPECT_EQ(tool.DoModal(), IDCANCEL);
  EXPECT_EQ(answer, IDNO);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].text, "Sure?");
  EXPECT_EQ(open[0].caption, "TREBIN");
  EXPECT_EQ(open[0].buttons, (Lines{"Yes", "No"}));
  EXPECT_EQ(open[0].icon, MB_ICONQUESTION);
  EXPECT_EQ(box_owner, tool_window);
  EXPECT_TRUE(tool_disabled);
}

TEST_F(DialogModal, CloseBoxPostsCancelUnlessTheCancelButtonIsDisabled) {
  ScriptedDialog tool("TOOL");
  IdleSteps steps({[&] {
                     ::EnableWindow(::GetDlgItem(tool.m_hWnd, IDCANCEL), FALSE);
                     InjectCloseRequest(tool.m_hWnd);
                   },
                   [&] {
                     EXPECT_EQ(std::count(tool.log.begin(), tool.log.end(), "cancel"), 0);
                     ::EnableWindow(::GetDlgItem(tool.m_hWnd, IDCANCEL), TRUE);
                     InjectCloseRequest(tool.m_hWnd);
                   }});
  EXPECT_EQ(tool.DoModal(), IDCANCEL);
  EXPECT_EQ(std::count(tool.log.begin(), tool.log.end(), "cancel"), 1);
}

TEST_F(DialogModal, EscapeInAModelessDialogReachesOnCancel) {
  ScriptedDialog tool("TOOL");
  tool.on_cancel = [](ScriptedDialog& d) { d.DestroyWindow(); };
  ASSERT_TRUE(tool.Create("TOOL"));
  ::ShowWindow(tool.m_hWnd, SW_SHOW);
  HWND window = tool.m_hWnd;
  PressKey(VK_ESCAPE);
  PumpDialogs();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(std::count(tool.log.begin(), tool.log.end(), "cancel"), 1);
}

TEST_F(DialogModal, QuitEndsTheModalLoopAndReachesTheOuterLoop) {
  ScriptedDialog tool("TOOL");
  IdleSteps steps({[] { PostQuitMessage(3); }});
  tool.DoModal();
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
