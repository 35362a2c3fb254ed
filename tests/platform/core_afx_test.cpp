// The class library: message maps searched derived first, command routing to the application, subclassing,
// handle maps and self-deleting frames.
#include <gtest/gtest.h>

#include "platform/afx/afxwin.h"
#include "tests/support/message_log.h"

namespace {

std::vector<std::string> g_calls;
UINT g_private_message = RegisterWindowMessage("CoreAfxTestMessage");

class BaseWnd : public CWnd {
 protected:
  void OnPaint() {
    g_calls.push_back("base paint");
    CWnd::OnPaint();
  }
  void OnOne() { g_calls.push_back("base 1"); }
  void OnRange(UINT id) { g_calls.push_back("base range " + std::to_string(id)); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
  ON_WM_PAINT()
  ON_COMMAND(1, OnOne)
  ON_COMMAND_RANGE(100, 199, OnRange)
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
 protected:
  void OnOne() { g_calls.push_back("derived 1"); }
  void OnChange() { g_calls.push_back("derived change 150"); }
  LRESULT OnPrivate(WPARAM wParam, LPARAM) {
    g_calls.push_back("private " + std::to_string(wParam));
    return 17;
  }
  BOOL OnSetCursor(CWnd* window, UINT hit, UINT message) {
    g_calls.push_back("cursor " + std::to_string(hit) + " " + std::to_string(message == WM_MOUSEMOVE));
    return CWnd::OnSetCursor(window, hit, message);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
  ON_COMMAND(1, OnOne)
  ON_EN_CHANGE(150, OnChange)
  ON_REGISTERED_MESSAGE(g_private_message, OnPrivate)
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

class App : public CWinApp {
 protected:
  void OnMenu(UINT id) { g_calls.push_back("app " + std::to_string(id)); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(App, CWinApp)
  ON_COMMAND_RANGE(4000, 4057, OnMenu)
END_MESSAGE_MAP()

class Frame : public CFrameWnd {
 public:
  ~Frame() override { g_calls.push_back("frame deleted"); }

 protected:
  void OnFrameCommand() { g_calls.push_back("frame 5"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Frame, CFrameWnd)
  ON_COMMAND(5, OnFrameCommand)
END_MESSAGE_MAP()

struct CoreAfx : ::testing::Test {
  MessageLog log;  // an empty window system
  void SetUp() override { g_calls.clear(); }
  WPARAM Command(UINT id, UINT code = 0) { return MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)); }
};

TEST_F(CoreAfx, MessageMapsAreSearchedDerivedFirst) {
  SetCursorPos(1000, 1000);  // away from the window, so no cursor message comes with its showing
  DerivedWnd window;
  ASSERT_TRUE(window.CreateEx(0, nullptr, "w", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 50, 50}, nullptr, 0));
  struct Case {
    UINT message;
    WPARAM wParam;
    std::string expected;
  };
  const Case cases[] = {
      {WM_COMMAND, Command(1), "derived 1"},
      {WM_COMMAND, Command(150), "base range 150"},
      {WM_COMMAND, Command(150, EN_CHANGE), "derived change 150"},
      {WM_COMMAND, Command(150, EN_SETFOCUS), ""},
      {g_private_message, 3, "private 3"},
  };
  for (const Case& c : cases) {
    g_calls.clear();
    window.SendMessage(c.message, c.wParam, 0);
    EXPECT_EQ(g_calls, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected})
        << c.expected;
  }
  EXPECT_EQ(window.SendMessage(g_private_message, 0, 0), 17);
  g_calls.clear();
  PumpPending();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"base paint"}));
  EXPECT_FALSE(window.GetUpdateRect(nullptr));
  g_calls.clear();
  window.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"cursor 1 1"}));
}

TEST_F(CoreAfx, FrameRoutesCommandsToPaneThenItselfThenTheApplication) {
  App app;
  auto* frame = new Frame;
  ASSERT_TRUE(frame->Create(nullptr, "TREBIN", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, {0, 0, 300, 200}));
  app.m_pMainWnd = frame;
  auto* pane = new DerivedWnd;
  ASSERT_TRUE(pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, frame, AFX_IDW_PANE_FIRST));
  frame->RecalcLayout();
  CRect pane_rect;
  pane->GetClientRect(&pane_rect);
  EXPECT_EQ(pane_rect.Width(), 300);
  for (UINT id : {1u, 5u, 4013u, 3999u}) frame->SendMessage(WM_COMMAND, id, 0);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"derived 1", "frame 5", "app 4013"}));
  g_calls.clear();
  HWND frame_window = frame->m_hWnd;
  frame->DestroyWindow();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"frame deleted"}));
  EXPECT_FALSE(IsWindow(frame_window));
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  MSG msg;
  EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));  // the main window's end posted WM_QUIT
  delete pane;  // detached when its window went; deleting it touches no window
}

TEST_F(CoreAfx, SubclassingPutsTheObjectBeforeTheOldProcedure) {
  HWND plain = log.Create("plain", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 50, 50});
  HWND child = log.Create("child", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, plain, 150);
  CWnd* temporary = CWnd::FromHandle(child);
  EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);
  EXPECT_EQ(CWnd::FromHandle(child), temporary);
  auto* wrapper = new DerivedWnd;
  ASSERT_TRUE(wrapper->SubclassDlgItem(150, CWnd::FromHandle(plain)));
  EXPECT_EQ(CWnd::FromHandle(child), wrapper);
  wrapper->SendMessage(WM_COMMAND, 1, 0);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"derived 1"}));
  EXPECT_EQ(wrapper->GetWindowText(), "child");  // WM_GETTEXT reaches the old procedure
  log.Watch({WM_DESTROY});
  DestroyWindow(plain);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"plain WM_DESTROY", "child WM_DESTROY"}));
  EXPECT_EQ(wrapper->m_hWnd, nullptr);
  delete wrapper;
}

TEST_F(CoreAfx, WinMainReportsFailedStartAndExitCode) {
  struct Failing : CWinApp {
    BOOL InitInstance() override { return FALSE; }
  };
  struct Quitting : CWinApp {
    BOOL InitInstance() override {
      PostQuitMessage(3);
      return TRUE;
    }
  };
  {
    Failing app;
    EXPECT_EQ(AfxWinMain(), 1);
  }
  {
    Quitting app;
    EXPECT_EQ(AfxWinMain(), 3);
    EXPECT_EQ(AfxGetApp(), &app);
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
}

class PaintWnd : public CWnd {
 protected:
  void OnPaint() {
    CPaintDC dc(this);
    CRect square(0, 0, 10, 10);
    dc.FillSolidRect(&square, RGB(255, 0, 0));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintWnd, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(CoreAfx, PaintDcDrawsIntoTheChildsPlaceOnTheSurface) {
  HWND top = log.Create("top", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 100, 100});
  PaintWnd child;
  ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, {20, 30, 60, 60}, CWnd::FromHandle(top), 1));
  PumpPending();
  EXPECT_EQ(ReadPixel(GetWindowSurface(top), 25, 35), RGB(255, 0, 0));
  EXPECT_EQ(ReadPixel(GetWindowSurface(top), 15, 35), RGB(255, 255, 255));
  EXPECT_FALSE(child.GetUpdateRect(nullptr));
}

// Stands in for the dialog code: a bordered child with two tab stops and a 200 x 100 client area.
HWND CreateTestForm(const char*, HWND parent, DWORD style, UINT id, SIZE* size) {
  HWND form = CreateWindowEx(0, "LogWnd", "form", style, 0, 0, 202, 102, parent,
                             reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
  for (int control = 1; control <= 2; ++control) {
    CreateWindowEx(0, "LogWnd", "control", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, control * 30, 50, 20, form,
                   reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(control)), nullptr, nullptr);
  }
  *size = {200, 100};
  return form;
}

TEST_F(CoreAfx, FormViewFitsItsFrameAndRestoresTheFocusedControl) {
  SetFormViewHooks({&CreateTestForm, nullptr});
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "TREBIN", WS_CAPTION | WS_SYSMENU));
  auto* form = new CFormView("CLIENT");
  ASSERT_TRUE(form->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, {}, frame, AFX_IDW_PANE_FIRST));
  form->ResizeParentToFit(FALSE);
  CRect frame_client, form_window;
  frame->GetClientRect(&frame_client);
  form->GetWindowRect(&form_window);
  EXPECT_EQ(frame_client.Size(), CSize(202, 102));
  EXPECT_EQ(form_window.Size(), CSize(202, 102));
  frame->ShowWindow(SW_SHOW);
  EXPECT_EQ(GetFocus(), form->GetDlgItem(1)->m_hWnd);  // frame -> form -> first tab stop
  form->GetDlgItem(2)->SetFocus();
  HWND other = log.Create("other", WS_OVERLAPPED | WS_VISIBLE, {300, 0, 400, 100});
  EXPECT_EQ(GetActiveWindow(), other);
  frame->SetActiveWindow();
  EXPECT_EQ(GetFocus(), form->GetDlgItem(2)->m_hWnd);
  frame->DestroyWindow();  // frame and form delete themselves
  SetFormViewHooks({});
}

}  // namespace
