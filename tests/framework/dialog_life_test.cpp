// How dialogs live: modal runs and their failure message, modeless windows shown once at a time.
#include <gtest/gtest.h>

#include "framework/dialog_life.h"
#include "framework/sim_modal_dlg.h"
#include "platform/dialogs/message_box.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "tests/platform/resources_fixture.h"

namespace {

// The template gives the dialog an edit box and a button with id 2, so Escape closes it.
constexpr const char* kTemplate = R"(DIALOG LIFETEST
CAPTION "Life"
STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
FONT 8 "Helv"
RECT 10 10 100 40
CONTROL edit 10 "" 4 4 60 12 WS_TABSTOP
CONTROL button 2 "Lukk" 4 20 40 14 WS_TABSTOP
)";

class ModalDlg : public CSimModalDlg {
 public:
  using CSimModalDlg::CSimModalDlg;
};

class ModelessDlg : public CSimModelessDlg {};
// ShowModelessDialog is passed this pointer. The tests expect it to point at the open dialog, and
// to be null again once the window is destroyed, by Escape or by DestroyWindow.
ModelessDlg* g_modeless = nullptr;

class DialogLife : public ::testing::Test {
 protected:
  ScopedResource template_{ResourceType::Dialog, "LIFETEST", kTemplate};
  UiDriver driver_{&RunEmptyFrameApp};

  std::vector<MessageBoxInfo> Boxes() { return driver_.Call([] { return OpenMessageBoxes(); }); }
  void CloseBox(HWND box) {
    ASSERT_TRUE(driver_.Do([box] { PressMessageBoxButton(box, IDOK); }));
  }
  HWND ModelessWindow() {
    // An empty HWND stands for no modeless object.
    return driver_.Call([] { return g_modeless ? g_modeless->m_hWnd : HWND{}; });
  }
};

TEST_F(DialogLife, AModalRunReturnsHowTheDialogWasClosed) {
  int result = 0;
  // driver_.Do returns while the modal loop is still running, so result is read only after Escape
  // has ended the run.
  ASSERT_TRUE(driver_.Do([&result] { result = RunModalDialog<ModalDlg>("LIFETEST", CWnd::GetActiveWindow()); }));
  HWND dialog = driver_.ActiveWindow();
  EXPECT_EQ(driver_.Text(dialog), "Life");
  ASSERT_TRUE(driver_.PressKey("Escape"));
  EXPECT_EQ(driver_.Call([&result] { return result; }), IDCANCEL);
  // When the modal run ends, the window is gone as well.
  EXPECT_FALSE(driver_.Call([dialog] { return IsWindow(dialog); }));
}

TEST_F(DialogLife, AMissingTemplateIsReportedAndTheRunReturnsMinusOne) {
  int result = 0;
  // The template name does not exist. The box must be closed before the run can return -1.
  ASSERT_TRUE(driver_.Do([&result] { result = RunModalDialog<ModalDlg>("NOSUCH", CWnd::GetActiveWindow()); }));
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot create dialog box  NOSUCH");
  EXPECT_EQ(boxes[0].caption, "TREBIN");
  EXPECT_EQ(boxes[0].icon, MB_ICONHAND);
  CloseBox(boxes[0].window);
  EXPECT_EQ(driver_.Call([&result] { return result; }), -1);
}

// Showing the dialog again while it is open brings the same window to the front instead of making
// a second one. After it closes, the next show builds a new window with a different handle.
TEST_F(DialogLife, AModelessWindowShownTwiceIsOneWindowAndComesBackFreshAfterClosing) {
  const auto show = [this] {
    return driver_.Call([] { return ShowModelessDialog(g_modeless, "LIFETEST", CWnd::GetActiveWindow()) != nullptr; });
  };
  HWND frame = driver_.ActiveWindow();
  ASSERT_TRUE(show());
  HWND first = ModelessWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(driver_.Visible(first));
  // The frame is activated first, so the active-window check below proves that the second show
  // activated the dialog.
  ASSERT_TRUE(driver_.Do([frame] { SetActiveWindow(frame); }));
  ASSERT_TRUE(show());
  EXPECT_EQ(ModelessWindow(), first);
  EXPECT_EQ(driver_.ActiveWindow(), first);
  int modeless_windows = 0;
  // Counting the top-level windows with the "Life" caption shows that the second show made no
  // duplicate.
  for (HWND top : driver_.TopLevels()) modeless_windows += driver_.Text(top) == "Life";
  EXPECT_EQ(modeless_windows, 1);

  ASSERT_TRUE(driver_.PressKey("Escape"));  // destroys the window; the object goes with it
  EXPECT_EQ(ModelessWindow(), nullptr);
  ASSERT_TRUE(show());
  HWND second = ModelessWindow();
  EXPECT_NE(second, nullptr);
  EXPECT_NE(second, first);
  ASSERT_TRUE(driver_.Do([second] { DestroyWindow(second); }));
  EXPECT_EQ(ModelessWindow(), nullptr);
}

TEST_F(DialogLife, AModelessWindowThatCannotBeCreatedIsReportedAndForgotten) {
  // shown starts as true, so only a failing ShowModelessDialog can make it false.
  bool shown = true;
  ASSERT_TRUE(driver_.Do([&shown] { shown = ShowModelessDialog(g_modeless, "NOSUCH", CWnd::GetActiveWindow()); }));
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot create dialog box  NOSUCH");
  CloseBox(boxes[0].window);
  EXPECT_FALSE(driver_.Call([&shown] { return shown; }));
  EXPECT_EQ(ModelessWindow(), nullptr);
}

}  // namespace
