// Mouse and keyboard input: hit-testing, cursor messages, capture, double clicks, synthetic moves, keys.
#include <gtest/gtest.h>

#include "tests/support/message_log.h"

namespace {

using Lines = std::vector<std::string>;
constexpr DWORD kTop = WS_OVERLAPPED | WS_VISIBLE;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

void Click(POINT point) {
  InjectMouseMove(point);
  InjectMouseButton(MouseButton::kLeft, true);
  InjectMouseButton(MouseButton::kLeft, false);
  PumpPending();
}

// A dialog-like window with overlapping children: a transparent label over a button, and a hidden and a
// disabled child elsewhere.
struct Form {
  MessageLog log;
  HWND form = log.Create("form", kTop, {0, 0, 200, 200});
  HWND label = log.Create("label", kChild, {10, 10, 60, 30}, form, 1);
  HWND button = log.Create("button", kChild, {10, 10, 60, 30}, form, 2);
  HWND hidden = log.Create("hidden", WS_CHILD, {100, 10, 150, 30}, form, 3);
  HWND under_hidden = log.Create("under", kChild, {100, 10, 150, 30}, form, 4);
  HWND disabled = log.Create("disabled", kChild | WS_DISABLED, {100, 100, 150, 130}, form, 5);
  Form() {
    log.On(label, WM_NCHITTEST, [](HWND, WPARAM, LPARAM) { return LRESULT{HTTRANSPARENT}; });
  }
};

TEST(CoreInput, ClicksFindTheWindowUnderThePoint) {
  Form f;
  struct Case {
    POINT point;
    HWND expected;
  };
  const Case cases[] = {
      {{20, 20}, f.button},          // the label above it is transparent
      {{120, 20}, f.under_hidden},   // hidden windows are skipped
      {{120, 110}, f.form},          // disabled children pass the click to what lies below
      {{180, 180}, f.form},
      {{500, 500}, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowFromPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
  }
  f.log.Watch({WM_LBUTTONDOWN, WM_LBUTTONUP});
  Click({20, 20});
  EXPECT_EQ(f.log.Take(), (Lines{"button WM_LBUTTONDOWN", "button WM_LBUTTONUP"}));
}

TEST(CoreInput, DisabledTopLevelWindowSwallowsClicks) {
  Form f;
  EnableWindow(f.form, FALSE);
  f.log.Watch({WM_LBUTTONDOWN, WM_SETCURSOR});
  Click({20, 20});
  EXPECT_EQ(f.log.Take(), (Lines{"form WM_SETCURSOR", "form WM_SETCURSOR", "form WM_SETCURSOR"}));
}

TEST(CoreInput, SetCursorGoesToTheParentFirstAndStopsOnTrue) {
  Form f;
  f.log.Watch({WM_SETCURSOR, WM_MOUSEMOVE});
  InjectMouseMove({20, 20});
  PumpPending();
  EXPECT_EQ(f.log.Take(), (Lines{"button WM_SETCURSOR", "form WM_SETCURSOR", "button WM_MOUSEMOVE"}));
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
  f.log.On(f.form, WM_SETCURSOR, [](HWND, WPARAM, LPARAM) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    return LRESULT{TRUE};
  });
  InjectMouseMove({21, 20});
  PumpPending();
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
}

TEST(CoreInput, CaptureTakesEveryMouseMessageWithoutCursorMessages) {
  Form f;
  SetCapture(f.button);
  f.log.Watch({WM_SETCURSOR, WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED});
  InjectMouseMove({180, 180});
  InjectMouseButton(MouseButton::kLeft, false);
  PumpPending();
  ReleaseCapture();
  EXPECT_EQ(f.log.Take(), (Lines{"button WM_MOUSEMOVE", "button WM_LBUTTONUP", "button WM_CAPTURECHANGED"}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(CoreInput, SyntheticMovesFollowWindowsAppearingUnderAStillPointer) {
  MessageLog log;
  SetCursorPos(50, 50);
  PumpPending();
  HWND window = log.Create("w", WS_OVERLAPPED, {0, 0, 100, 100});
  log.Watch({WM_SETCURSOR, WM_MOUSEMOVE});
  ShowWindow(window, SW_SHOW);
  PumpPending();
  EXPECT_EQ(log.Take(), (Lines{"w WM_SETCURSOR", "w WM_MOUSEMOVE"}));
  SetCursorPos(50, 50);  // the same point again
  PumpPending();
  EXPECT_EQ(log.Take(), (Lines{"w WM_SETCURSOR", "w WM_MOUSEMOVE"}));
}

TEST(CoreInput, DoubleClicksNeedTheClassStyleTimeAndDistance) {
  MessageLog log;
  WNDCLASS plain;
  plain.lpfnWndProc = &DefWindowProc;
  plain.lpszClassName = "Plain";
  RegisterClass(&plain);
  HWND dbl = log.Create("dbl", kTop, {0, 0, 100, 100});
  HWND other = log.Create("other", kTop, {200, 0, 300, 100}, nullptr, 0, "Plain");
  static DWORD now = 1000;
  SetTickSource([] { return now; });
  struct Case {
    POINT second;
    DWORD delay;
    UINT expected;
  };
  const Case cases[] = {
      {{10, 10}, 100, WM_LBUTTONDBLCLK}, {{14, 14}, 500, WM_LBUTTONDBLCLK}, {{15, 10}, 100, WM_LBUTTONDOWN},
      {{10, 10}, 501, WM_LBUTTONDOWN},   {{210, 10}, 100, 0},
  };
  for (const Case& c : cases) {
    UINT last = 0;
    log.On(nullptr, WM_LBUTTONDOWN, [&last](HWND, WPARAM, LPARAM) -> std::optional<LRESULT> {
      last = WM_LBUTTONDOWN;
      return std::nullopt;
    });
    log.On(nullptr, WM_LBUTTONDBLCLK, [&last](HWND, WPARAM, LPARAM) -> std::optional<LRESULT> {
      last = WM_LBUTTONDBLCLK;
      return std::nullopt;
    });
    POINT first = c.second.x > 100 ? POINT{210, 10} : POINT{10, 10};
    Click(first);
    now += c.delay;
    Click(c.second);
    now += 10000;
    EXPECT_EQ(last, c.expected == 0 ? 0u : c.expected) << c.second.x << " after " << c.delay;
  }
  (void)dbl;
  (void)other;
  SetTickSource(nullptr);
}

TEST(CoreInput, KeysGoToTheFocusWithCharactersFromTranslation) {
  MessageLog log;
  HWND window = log.Create("w", kTop, {0, 0, 100, 100});
  HWND edit = log.Create("edit", kChild, {0, 0, 50, 20}, window, 1);
  SetFocus(edit);
  std::string typed;
  log.On(edit, WM_CHAR, [&typed](HWND, WPARAM wParam, LPARAM) {
    typed += static_cast<char>(wParam);
    return LRESULT{0};
  });
  log.Watch({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSCHAR});
  InjectKey('A', true, '\xE6');
  InjectKey('A', false);
  InjectKey(VK_MENU, true);
  InjectKey('F', true, 'f');
  InjectKey('F', false);
  InjectKey(VK_MENU, false);
  PumpPending();
  EXPECT_EQ(typed, "\xE6");
  EXPECT_EQ(log.Take(), (Lines{"edit WM_KEYDOWN", "edit WM_KEYUP", "edit WM_SYSKEYDOWN", "edit WM_SYSKEYDOWN",
                               "edit WM_SYSCHAR"}));
  EnableWindow(window, FALSE);
  InjectKey('B', true, 'b');
  PumpPending();
  EXPECT_EQ(typed, "\xE6");
}

TEST(CoreInput, ClickActivatesAnInactiveWindow) {
  UINT how = 0;  // outlives the log: its windows are still activated while it tears them down
  MessageLog log;
  HWND a = log.Create("a", kTop, {0, 0, 100, 100});
  HWND b = log.Create("b", kTop, {200, 0, 300, 100});
  ASSERT_EQ(GetActiveWindow(), b);
  log.On(a, WM_ACTIVATE, [&how](HWND, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    how = LOWORD(wParam);
    return std::nullopt;
  });
  Click({50, 50});
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(how, WA_CLICKACTIVE);
}

}  // namespace
