// Activation and focus: the order of notices, and which window gets them.
#include <gtest/gtest.h>

#include "tests/support/message_log.h"

namespace {

using Lines = std::vector<std::string>;
constexpr DWORD kTop = WS_OVERLAPPED | WS_VISIBLE;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

struct TwoWindows {
  MessageLog log;
  HWND a = log.Create("A", kTop, {0, 0, 100, 100});
  HWND a1 = log.Create("a1", kChild, {0, 0, 20, 20}, a, 1);
  HWND b = log.Create("B", kTop, {200, 0, 300, 100});
  HWND b1 = log.Create("b1", kChild, {0, 0, 20, 20}, b, 1);
};

TEST(CoreFocus, FocusIntoAnotherWindowActivatesItFirst) {
  TwoWindows w;
  SetFocus(w.a1);
  ASSERT_EQ(GetActiveWindow(), w.a);
  w.log.Watch({WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS});
  EXPECT_EQ(SetFocus(w.b1), w.b);  // B's activation focused B itself on the way
  EXPECT_EQ(w.log.Take(), (Lines{"A WM_NCACTIVATE", "A WM_ACTIVATE", "B WM_NCACTIVATE", "B WM_ACTIVATE",
                                 "a1 WM_KILLFOCUS", "B WM_SETFOCUS", "B WM_KILLFOCUS", "b1 WM_SETFOCUS"}));
  EXPECT_EQ(GetFocus(), w.b1);
  EXPECT_EQ(GetActiveWindow(), w.b);
}

TEST(CoreFocus, NewWindowThatTakesNoFocusLeavesNone) {
  TwoWindows w;
  SetFocus(w.a1);
  w.log.On(w.b, WM_ACTIVATE, [](HWND, WPARAM, LPARAM) { return LRESULT{0}; });
  w.log.Watch({WM_KILLFOCUS, WM_SETFOCUS});
  SetActiveWindow(w.b);
  EXPECT_EQ(w.log.Take(), (Lines{"a1 WM_KILLFOCUS"}));
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST(CoreFocus, SetFocusFailsOnDisabledOrMinimisedButWorksHidden) {
  TwoWindows w;
  SetFocus(w.a1);
  HWND hidden = w.log.Create("hidden", WS_CHILD, {0, 0, 5, 5}, w.a, 2);
  EnableWindow(w.b1, FALSE);
  EXPECT_EQ(SetFocus(w.b1), nullptr);
  EXPECT_EQ(GetFocus(), w.a1);
  EnableWindow(w.b1, TRUE);
  EnableWindow(w.b, FALSE);
  EXPECT_EQ(SetFocus(w.b1), nullptr);
  EXPECT_EQ(SetFocus(hidden), w.a1);
  EXPECT_EQ(GetFocus(), hidden);
}

TEST(CoreFocus, DisablingTheFocusWindowDropsTheFocus) {
  TwoWindows w;
  SetFocus(w.a1);
  w.log.Watch({WM_KILLFOCUS});
  EnableWindow(w.a1, FALSE);
  EXPECT_EQ(w.log.Take(), (Lines{"a1 WM_KILLFOCUS"}));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetActiveWindow(), w.a);
}

TEST(CoreFocus, HidingTheActiveWindowActivatesItsOwnerElseTheLastActive) {
  MessageLog log;
  HWND main = log.Create("main", kTop, {0, 0, 100, 100});
  HWND other = log.Create("other", kTop, {0, 0, 100, 100});
  HWND dialog = log.Create("dialog", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, main);
  ASSERT_EQ(GetActiveWindow(), dialog);
  ShowWindow(dialog, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), main);  // the owner, although "other" was active more recently
  ShowWindow(main, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), other);
  ShowWindow(other, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST(CoreFocus, OwnedWindowsStayAboveTheirOwner) {
  MessageLog log;
  HWND main = log.Create("main", kTop, {0, 0, 100, 100});
  HWND tool = log.Create("tool", WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, main);
  HWND other = log.Create("other", kTop, {0, 0, 100, 100});
  EXPECT_EQ(TopLevelWindows(), (std::vector<HWND>{other, tool, main}));
  SetActiveWindow(main);
  EXPECT_EQ(TopLevelWindows(), (std::vector<HWND>{tool, main, other}));
  EnableWindow(main, FALSE);
  EXPECT_TRUE(IsWindowEnabled(tool));
}

TEST(CoreFocus, ShowingActivatesOnlyWithActivatingCommands) {
  MessageLog log;
  HWND first = log.Create("first", kTop, {0, 0, 100, 100});
  HWND quiet = log.Create("quiet", WS_OVERLAPPED, {0, 0, 100, 100});
  ShowWindow(quiet, SW_SHOWNA);
  EXPECT_EQ(GetActiveWindow(), first);
  ShowWindow(quiet, SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), quiet);
}

}  // namespace
