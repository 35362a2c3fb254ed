// How the styles of a top-level window decide what the window manager is told.
#include <gtest/gtest.h>

#include "platform/core/styles.h"
#include "platform/x11/window_role.h"

namespace {

using Kind = WindowRole::Kind;

TEST(X11WindowRole, ClassifiesTopLevelWindows) {
  struct Case {
    const char* what;
    DWORD style;
    DWORD ex_style;
    bool owned;
    Kind kind;
    bool fixed_size;
    bool minimize_box;
    bool grabs_pointer;
  };
  constexpr DWORD kFrame = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  const Case cases[] = {
      {"main frame", kFrame, 0, false, Kind::kMain, true, true, false},
      {"sizable window", WS_OVERLAPPEDWINDOW, 0, false, Kind::kMain, false, true, false},
      {"modal dialog", kDialog, 0, true, Kind::kDialog, true, false, false},
      {"message box without owner", kDialog, WS_EX_TOPMOST, false, Kind::kDialog, true, false, false},
      {"menu popup", WS_POPUP | WS_BORDER, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, true, Kind::kPopup, true, false, true},
      {"never-activating popup", WS_POPUP | WS_CAPTION, WS_EX_NOACTIVATE, true, Kind::kPopup, true, false, true},
      {"popup without title bar", WS_POPUP | WS_BORDER, 0, true, Kind::kPopup, true, false, false},
  };
  for (const Case& c : cases) {
    WindowRole role = RoleOf(c.style, c.ex_style, c.owned);
    EXPECT_EQ(role.kind, c.kind) << c.what;
    EXPECT_EQ(role.fixed_size, c.fixed_size) << c.what;
    EXPECT_EQ(role.minimize_box, c.minimize_box) << c.what;
    EXPECT_EQ(role.grabs_pointer, c.grabs_pointer) << c.what;
  }
  EXPECT_TRUE(RoleOf(kDialog, WS_EX_TOPMOST, true).topmost);
}

TEST(X11WindowRole, FrameOffersMinimizeButNoResizeOrMaximize) {
  // Motif function bits: resize 2, move 4, minimize 8, maximize 16, close 32.
  MotifHints frame = MotifHintsFor(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(frame.functions, 4u | 8u | 32u);
  MotifHints dialog = MotifHintsFor(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  EXPECT_EQ(dialog.functions, 4u | 32u);
  MotifHints sizable = MotifHintsFor(WS_OVERLAPPEDWINDOW);
  EXPECT_EQ(sizable.functions, 2u | 4u | 8u | 16u | 32u);
}

}  // namespace
