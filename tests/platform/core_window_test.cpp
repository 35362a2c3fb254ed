// Window life: creation and destruction order, handles, the window tree, nested loops inside WM_CREATE.
#include <gtest/gtest.h>

#include "tests/support/message_log.h"

namespace {

using Lines = std::vector<std::string>;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

TEST(CoreWindow, DestroyOrderChildrenAndOwnedWindows) {
  MessageLog log;
  HWND parent = log.Create("P", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 200, 200});
  HWND c1 = log.Create("c1", kChild, {0, 0, 50, 50}, parent, 1);
  log.Create("g", kChild, {0, 0, 10, 10}, c1, 3);
  log.Create("c2", kChild, {60, 0, 90, 50}, parent, 2);
  log.Create("owned", WS_POPUP, {0, 0, 20, 20}, c1);
  log.Watch({WM_DESTROY, WM_NCDESTROY});
  ASSERT_TRUE(DestroyWindow(parent));
  EXPECT_EQ(log.Take(), (Lines{"owned WM_DESTROY", "owned WM_NCDESTROY", "P WM_DESTROY", "c1 WM_DESTROY",
                               "g WM_DESTROY", "c2 WM_DESTROY", "g WM_NCDESTROY", "c1 WM_NCDESTROY",
                               "c2 WM_NCDESTROY", "P WM_NCDESTROY"}));
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_FALSE(IsWindow(c1));
  EXPECT_TRUE(TopLevelWindows().empty());
}

TEST(CoreWindow, ActiveWindowIsDeactivatedBeforeItsDestroy) {
  MessageLog log;
  HWND owner = log.Create("owner", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 100, 100});
  HWND popup = log.Create("popup", WS_POPUP | WS_VISIBLE, {10, 10, 60, 60}, owner);
  ASSERT_EQ(GetActiveWindow(), popup);
  log.Watch({WM_ACTIVATE, WM_DESTROY});
  DestroyWindow(popup);
  EXPECT_EQ(log.Take(), (Lines{"popup WM_ACTIVATE", "owner WM_ACTIVATE", "popup WM_DESTROY"}));
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_EQ(GetFocus(), owner);
}

TEST(CoreWindow, HandlesAreNeverReused) {
  MessageLog log;
  HWND first = log.Create("a", WS_OVERLAPPED, {0, 0, 10, 10});
  DestroyWindow(first);
  HWND second = log.Create("b", WS_OVERLAPPED, {0, 0, 10, 10});
  EXPECT_NE(first, second);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(SendMessage(first, WM_USER, 0, 0), 0);
}

TEST(CoreWindow, TreeZOrderIdsAndTexts) {
  MessageLog log;
  HWND top = log.Create("top", WS_OVERLAPPED, {0, 0, 100, 100});
  HWND first = log.Create("first", WS_CHILD, {0, 0, 10, 10}, top, 7);
  HWND second = log.Create("second", kChild, {0, 0, 10, 10}, top, 8);
  EXPECT_EQ(GetWindow(top, GW_CHILD), first);  // hidden children are enumerated, first created on top
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetDlgItem(top, 8), second);
  EXPECT_EQ(GetDlgCtrlID(first), 7);
  EXPECT_EQ(GetParent(second), top);
  SetWindowText(second, "\xE6\xF8\xE5 text");
  char buffer[4];
  EXPECT_EQ(GetWindowText(second, buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "\xE6\xF8\xE5");
  EXPECT_EQ(GetWindowTextLength(second), 8);
}

TEST(CoreWindow, CreationFailsWhenCreateAnswersMinusOne) {
  MessageLog log;
  log.On(nullptr, WM_CREATE, [](HWND, WPARAM, LPARAM) { return LRESULT{-1}; });
  log.Watch({WM_CREATE, WM_DESTROY, WM_NCDESTROY});
  EXPECT_EQ(log.Create("w", WS_OVERLAPPED, {0, 0, 10, 10}), nullptr);
  EXPECT_EQ(log.Take(), (Lines{"w WM_CREATE", "w WM_DESTROY", "w WM_NCDESTROY"}));
  EXPECT_EQ(CreateWindow("NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST(CoreWindow, SubclassingReplacesTheProcedure) {
  MessageLog log;
  HWND window = log.Create("w", WS_OVERLAPPED, {0, 0, 10, 10});
  static WNDPROC original = nullptr;
  original = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
      window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        return m == WM_USER ? 42 : CallWindowProc(original, w, m, wp, lp);
      })));
  EXPECT_EQ(SendMessage(window, WM_USER, 0, 0), 42);
  EXPECT_EQ(SendMessage(window, WM_GETTEXTLENGTH, 0, 0), 1);
  SetWindowLongPtr(window, GWLP_USERDATA, 99);
  EXPECT_EQ(GetWindowLongPtr(window, GWLP_USERDATA), 99);
}

// A modal-style loop run from WM_CREATE, before any main loop: it pumps posted messages and painting, and ends
// on its own condition; WM_QUIT met inside is posted again for the outer loop.
TEST(CoreWindow, NestedLoopInsideCreate) {
  MessageLog log;
  static bool done = false;
  static int inner_quit_code = -1;
  done = false;
  HWND helper = log.Create("helper", WS_OVERLAPPED, {0, 0, 10, 10});
  log.On(helper, WM_USER, [](HWND, WPARAM, LPARAM) {
    done = true;
    return LRESULT{0};
  });
  log.On(nullptr, WM_CREATE, [helper](HWND window, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (window == helper) return std::nullopt;
    PostMessage(helper, WM_USER, 0, 0);
    MSG msg;
    while (!done && GetMessage(&msg, nullptr, 0, 0)) DispatchMessage(&msg);
    PostQuitMessage(5);
    while (GetMessage(&msg, nullptr, 0, 0)) DispatchMessage(&msg);
    inner_quit_code = static_cast<int>(msg.wParam);
    PostQuitMessage(inner_quit_code);
    return LRESULT{0};
  });
  HWND frame = log.Create("frame", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 50, 50});
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(done);
  EXPECT_EQ(inner_quit_code, 5);
  MSG msg;
  EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, 5u);
}

TEST(CoreWindow, PostedMessagesKeepTheirOrderAndSendIsReentrant) {
  MessageLog log;
  HWND window = log.Create("w", WS_OVERLAPPED, {0, 0, 10, 10});
  std::vector<WPARAM> seen;
  log.On(window, WM_USER, [&seen](HWND w, WPARAM wp, LPARAM) {
    seen.push_back(wp);
    if (wp == 1) SendMessage(w, WM_USER, 10, 0);
    return LRESULT{0};
  });
  PostMessage(window, WM_USER, 1, 0);
  PostMessage(window, WM_USER, 2, 0);
  PumpPending();
  EXPECT_EQ(seen, (std::vector<WPARAM>{1, 10, 2}));
}

TEST(CoreWindow, RegisteredMessagesAreStable) {
  UINT id = RegisterWindowMessage("BLDPrivateMessage");
  EXPECT_GE(id, WM_REGISTERED_FIRST);
  EXPECT_EQ(RegisterWindowMessage("bldprivatemessage"), id);
  EXPECT_NE(RegisterWindowMessage("Other"), id);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

}  // namespace
