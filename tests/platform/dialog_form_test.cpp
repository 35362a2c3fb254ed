// A client form: a form view built from a template as a child dialog of its frame.
#include "platform/afx/form_view.h"
#include "platform/dialogs/form_hooks.h"
#include "tests/platform/dialog_test_support.h"

namespace {

class DialogForm : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    InstallFormViewHooks();  // other tests put their own in place
  }
};

TEST_F(DialogForm, FormViewIsAChildDialogWithTheTemplatesControlsAndKeyboard) {
  AddTemplate("FORM",
              "STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME\nRECT 0 0 100 60\n"
              "CONTROL button 5 \"a\" 0 0 40 14 WS_TABSTOP\n"
              "CONTROL button 6 \"b\" 0 20 40 14 WS_TABSTOP\n");
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "Frame", WS_OVERLAPPED | WS_VISIBLE));
  auto* form = new CFormView("FORM");
  ASSERT_TRUE(form->Create(nullptr, nullptr, 0x50800000, CRect(0, 0, 0, 0), frame, AFX_IDW_PANE_FIRST));
  HWND window = form->m_hWnd;
  EXPECT_TRUE(IsDialogWindow(window));
  EXPECT_EQ(GetParent(window), frame->m_hWnd);
  EXPECT_EQ(GetDlgCtrlID(window), static_cast<int>(AFX_IDW_PANE_FIRST));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & 0xFFFF0000, 0x50800000u);
  EXPECT_EQ(form->GetTotalSize(), CSize(175, 98));
  ASSERT_NE(GetDlgItem(window, 6), nullptr);

  SetFocus(GetDlgItem(window, 5));
  PressKey(VK_TAB);
  PressKey(VK_ESCAPE);  // a form has nothing to close
  PumpDialogs();
  EXPECT_EQ(GetFocus(), GetDlgItem(window, 6));
  EXPECT_TRUE(IsWindow(window));
  frame->DestroyWindow();
}

TEST_F(DialogForm, MissingTemplateCreatesNoForm) {
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "Frame", WS_OVERLAPPED));
  CFormView* form = new CFormView("NOSUCHFORM");
  EXPECT_FALSE(form->Create(nullptr, nullptr, 0x50800000, CRect(0, 0, 0, 0), frame, AFX_IDW_PANE_FIRST));
  delete form;
  frame->DestroyWindow();
}

}  // namespace
