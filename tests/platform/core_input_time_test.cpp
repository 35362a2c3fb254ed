// Presses carrying the display's own time: double clicks follow that time, not our clock.
#include <gtest/gtest.h>

#include "tests/support/message_log.h"

namespace {

using Lines = std::vector<std::string>;

TEST(CoreInputTime, DoubleClicksFollowTheGivenTimeAcrossTheWrap) {
  struct Case {
    DWORD first;
    DWORD second;
    Lines expected;
  };
  const Case cases[] = {
      {1000, 1100, {"w WM_LBUTTONDOWN", "w WM_LBUTTONDBLCLK"}},
      {1000, 1900, {"w WM_LBUTTONDOWN", "w WM_LBUTTONDOWN"}},
      {0xFFFFFFF0, 0x00000010, {"w WM_LBUTTONDOWN", "w WM_LBUTTONDBLCLK"}},
  };
  for (const Case& c : cases) {
    MessageLog log;
    HWND window = log.Create("w", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 100, 100});
    static DWORD now = 0;
    now = 5000;
    SetTickSource([] { return now; });
    log.Watch({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
    InjectMouseMove({10, 10});
    for (DWORD time : {c.first, c.second}) {
      InjectMouseButton(MouseButton::kLeft, true, time);
      InjectMouseButton(MouseButton::kLeft, false, time);
      PumpPending();
      now += 100000;  // our clock alone would never see a double click
    }
    EXPECT_EQ(log.Take(), c.expected) << c.first << " then " << c.second;
    (void)window;
  }
  SetTickSource(nullptr);
}

TEST(CoreInputTime, MessageTimeIsTheGivenTime) {
  MessageLog log;
  log.Create("w", WS_OVERLAPPED | WS_VISIBLE, {0, 0, 100, 100});
  InjectMouseMove({10, 10});
  InjectMouseButton(MouseButton::kLeft, true, 0x12345678);
  MSG msg;
  bool found = false;
  while (PeekMessage(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    if (msg.message == WM_LBUTTONDOWN) {
      found = true;
      EXPECT_EQ(msg.time, DWORD{0x12345678});
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
