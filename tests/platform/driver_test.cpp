// The test driver: the program on its UI thread, input from the test thread, idle waits inside nested loops.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/afx/afxwin.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "tests/support/program_test.h"

namespace {

// A frame with one child button (id 10) whose click runs a modal-style loop until a second window is closed.
class LoopFrame : public CFrameWnd {
 public:
  HWND popup = nullptr;
  int loops_finished = 0;

 protected:
  int OnCreate(LPCREATESTRUCT create) {
    button_.CreateEx(0, nullptr, "Run", WS_CHILD | WS_VISIBLE, {10, 10, 60, 40}, this, 10);
    return CFrameWnd::OnCreate(create);
  }
  void OnButton() {
    popup = CreateWindowEx(0, AfxPlainWindowClass(), "Popup", WS_POPUP | WS_VISIBLE, 300, 300, 100, 100, m_hWnd,
                           nullptr, nullptr, nullptr);
    EnableWindow(FALSE);
    MSG msg;
    while (IsWindow(popup) && GetMessage(&msg, nullptr, 0, 0)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    if (msg.message == WM_QUIT) PostQuitMessage(static_cast<int>(msg.wParam));
    EnableWindow(TRUE);
    SetActiveWindow();
    ++loops_finished;
  }

 private:
  CWnd button_;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LoopFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(10, OnButton)
END_MESSAGE_MAP()

LoopFrame* g_frame = nullptr;

class LoopApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    g_frame = new LoopFrame;
    if (!g_frame->Create(nullptr, "Loop frame", WS_CAPTION | WS_SYSMENU, {0, 0, 200, 200})) return FALSE;
    m_pMainWnd = g_frame;
    g_frame->ShowWindow(SW_SHOW);
    return TRUE;
  }
  // The plain child window sends no WM_COMMAND of its own: releasing the mouse over it does, here.
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_LBUTTONUP && GetDlgCtrlID(msg->hwnd) == 10) {
      ::SendMessage(::GetParent(msg->hwnd), WM_COMMAND, 10, reinterpret_cast<LPARAM>(msg->hwnd));
      return TRUE;
    }
    return CWinApp::PreTranslateMessage(msg);
  }
  int ExitInstance() override { return 7; }
};

TEST(Driver, WaitsForIdleInsideNestedLoopsAndReadsState) {
  UiDriver driver([] {
    LoopApp app;
    return AfxWinMain();
  });
  HWND frame = driver.ActiveWindow();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(driver.Text(frame), "Loop frame");
  ASSERT_TRUE(driver.ClickControl(10)) << driver.error();
  HWND popup = driver.ActiveWindow();  // the click's handler is still running its loop
  EXPECT_EQ(driver.Text(popup), "Popup");
  EXPECT_FALSE(driver.Enabled(frame));
  EXPECT_FALSE(driver.ClickControl(10));  // disabled frame: nothing to click
  EXPECT_FALSE(driver.MenuCommand(10));
  ASSERT_TRUE(driver.CloseWindow(popup)) << driver.error();
  EXPECT_TRUE(driver.Enabled(frame));
  EXPECT_EQ(driver.Call([] { return g_frame->loops_finished; }), 1);
  EXPECT_EQ(driver.ActiveWindow(), frame);
  ASSERT_TRUE(driver.CloseWindow(frame));
  EXPECT_TRUE(driver.Finished());
  EXPECT_EQ(driver.ExitCode(), 7);
}

// Ends only after several of the driver's waits for its end have passed.
class SlowEndingApp : public LoopApp {
 public:
  int ExitInstance() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return LoopApp::ExitInstance();
  }
};

TEST(Driver, AProgramSlowToEndLeavesNoQuitToTheNextOne) {
  {
    UiDriver slow([] {
      SlowEndingApp app;
      return AfxWinMain();
    });
  }
  UiDriver next([] {
    LoopApp app;
    return AfxWinMain();
  });
  EXPECT_FALSE(next.Finished());
  EXPECT_EQ(next.Text(next.ActiveWindow()), "Loop frame");
}

TEST(Driver, EndsAProgramLeftInANestedLoop) {
  UiDriver driver([] {
    LoopApp app;
    return AfxWinMain();
  });
  ASSERT_TRUE(driver.ClickControl(10));
  EXPECT_NE(driver.WindowTree().find("Popup"), std::string::npos);
}

TEST(Driver, TypesKeysToTheFocusAndTracksThePointer) {
  UiDriver driver(&RunEmptyFrameApp);
  static std::string typed;
  typed.clear();
  HWND frame = driver.ActiveWindow();
  ASSERT_TRUE(driver.Do([frame] {
    static WNDPROC original = nullptr;
    original = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
          if (m == WM_CHAR) typed += static_cast<char>(wp);
          return CallWindowProc(original, w, m, wp, lp);
        })));
  }));
  ASSERT_TRUE(driver.TypeText("\xC6x 1"));
  ASSERT_TRUE(driver.PressKey("Enter"));
  EXPECT_FALSE(driver.PressKey("NoSuchKey"));
  EXPECT_EQ(typed, "\xC6x 1\r");
  ASSERT_TRUE(driver.MoveTo({20, 30}));
  EXPECT_EQ(driver.Pointer(), (POINT{20, 30}));
  EXPECT_EQ(driver.Cursor(), CursorShape::kArrow);
}

TEST(Driver, AWaitThatNeverEndsInIdleFailsWithTheWindowTree) {
  UiDriver driver(&RunEmptyFrameApp, std::chrono::milliseconds(300));
  static bool flooding = false;
  flooding = true;
  HWND frame = driver.ActiveWindow();
  ASSERT_TRUE(driver.Do([frame] {
    static WNDPROC original = nullptr;
    original = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
          if (m == WM_USER && flooding) PostMessage(w, WM_USER, 0, 0);
          return CallWindowProc(original, w, m, wp, lp);
        })));
  }));
  EXPECT_FALSE(driver.Do([frame] { PostMessage(frame, WM_USER, 0, 0); }));
  EXPECT_NE(driver.error().find("\"TREBIN\""), std::string::npos) << driver.error();
  driver.Call([] { flooding = false; });  // calls still run while the program is busy
  EXPECT_TRUE(driver.WaitIdle());
}

TEST_F(ProgramTest, RunsInAFreshDataFolder) {
  StartProgram(&RunEmptyFrameApp);
  EXPECT_EQ(std::filesystem::current_path(), Home().path());
  EXPECT_TRUE(std::filesystem::exists(Home().path() / "dats"));
  STEP(MoveTo({100, 100}));
  STEP(CloseWindow());
  EXPECT_TRUE(Driver().Finished());
}

}  // namespace
