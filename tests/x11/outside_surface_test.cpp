// A top-level window made larger than its fixed size from outside (no window manager, or a tiling one) shows
// its class background beyond its picture, also after another window has passed over it.
#include "tests/x11/x11_fixture.h"

namespace {

struct Case {
  const char* name;
  DWORD style;
  bool owned;
  int background;  // system colour of the class brush
};

class OutsideSurfaceTest : public X11Test, public ::testing::WithParamInterface<Case> {};

TEST_P(OutsideSurfaceTest, AreaBeyondThePictureShowsTheBackground) {
  const Case& c = GetParam();
  WNDCLASS window_class;
  window_class.lpfnWndProc = &DefWindowProc;
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(c.background + 1));
  window_class.lpszClassName = c.name;
  RegisterClass(&window_class);
  HWND owner = c.owned ? Create("owner", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, {600, 20, 700, 100}) : nullptr;
  HWND window = CreateWindow(c.name, c.name, c.style | WS_VISIBLE, 40, 30, 200, 150, owner, nullptr, nullptr,
                             nullptr);
  ASSERT_TRUE(RunUntil([&] { return Viewable(window); }));
  Settle();
  const COLORREF background = GetSysColor(c.background);

  XResizeWindow(peer_, X(window), 400, 300);
  Settle();
  EXPECT_EQ(PixelOnServer(peer_, X(window), 350, 250), background);
  EXPECT_EQ(PixelOnServer(peer_, X(window), 100, 250), background);
  EXPECT_EQ(PixelOnServer(peer_, X(window), 350, 50), background);

  // A red window passes over the new area and goes.
  XSetWindowAttributes attributes{};
  attributes.background_pixel = 0xFF0000;
  attributes.override_redirect = True;
  XWindow passing = XCreateWindow(peer_, DefaultRootWindow(peer_), 40 + 280, 30 + 180, 100, 100, 0, CopyFromParent,
                                  InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
  XMapRaised(peer_, passing);
  XSync(peer_, False);
  XDestroyWindow(peer_, passing);
  Settle();
  EXPECT_EQ(PixelOnServer(peer_, X(window), 350, 250), background);
}

INSTANTIATE_TEST_SUITE_P(
    TopLevels, OutsideSurfaceTest,
    ::testing::Values(Case{"MainWindow", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, false, COLOR_WINDOW},
                      Case{"Dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, true, COLOR_3DFACE},
                      Case{"ModelessTool", WS_POPUP | WS_CAPTION, true, COLOR_3DFACE},
                      Case{"Plain", WS_OVERLAPPED | WS_CAPTION, false, COLOR_3DFACE}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
