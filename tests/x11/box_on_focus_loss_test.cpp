// A box raised by a field's focus loss, with real X button events: the press that took the focus is
// cancelled when the box disables the window, the release goes to the box's loop, and the next click reaches
// the field under the pointer.
#include "platform/controls/control_classes.h"
#include "platform/controls/control_messages.h"
#include "platform/dialogs/message_box.h"
#include "tests/x11/x11_fixture.h"

namespace {

constexpr DWORD kFrame = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

WNDPROC g_frame_proc = nullptr;
HWND g_checked = nullptr;

// The frame shows a box whenever the checked field loses the focus.
LRESULT CheckingFrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == EN_KILLFOCUS && reinterpret_cast<HWND>(lParam) == g_checked) {
    MessageBox(frame, "Not a number", "TREBIN", MB_OK);
  }
  return CallWindowProc(g_frame_proc, frame, message, wParam, lParam);
}

XEvent LeftButton(Display* display, int type, POINT point) {
  XEvent event{};
  event.xbutton.type = type;
  event.xbutton.display = display;
  event.xbutton.root = DefaultRootWindow(display);
  event.xbutton.button = Button1;
  event.xbutton.x = point.x;
  event.xbutton.y = point.y;
  event.xbutton.same_screen = True;
  return event;
}

class X11BoxOnFocusLoss : public X11Test {
 protected:
  HWND Field(HWND frame, int id, int y) {
    return CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, y, 100, 20, frame,
                          reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
  }
  void Click(HWND frame, POINT point) {
    for (int type : {ButtonPress, ButtonRelease}) {
      XEvent event = LeftButton(peer_, type, point);
      SendFromPeer(X(frame), event);
    }
  }
};

TEST_F(X11BoxOnFocusLoss, TheNextClickAfterTheBoxReachesTheFieldUnderThePointer) {
  RegisterStandardControlClasses();
  HWND frame = Create("frame", kFrame | WS_VISIBLE, {40, 30, 240, 150});
  g_checked = Field(frame, 1, 10);
  HWND name = Field(frame, 2, 40);
  HWND colour = Field(frame, 3, 70);
  g_frame_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CheckingFrameProc)));
  ASSERT_TRUE(RunUntil([&] { return Viewable(frame); }));
  SetFocus(g_checked);

  // Inside the box's loop: the user lets the button go, then presses OK.
  bool released = false;
  SetIdleHook([&] {
    const auto boxes = OpenMessageBoxes();
    if (boxes.empty()) return;
    if (!released) {
      XEvent event = LeftButton(peer_, ButtonRelease, {60, 50});
      SendFromPeer(X(frame), event);
      released = true;
    } else if (!(GetAsyncKeyState(VK_LBUTTON) & 0x8000)) {
      PressMessageBoxButton(boxes.front().window, IDOK);
    }
  });
  XEvent press = LeftButton(peer_, ButtonPress, {60, 50});
  SendFromPeer(X(frame), press);
  ASSERT_TRUE(RunUntil([&] { return released && OpenMessageBoxes().empty(); }));
  g_checked = nullptr;
  SetIdleHook(nullptr);
  EXPECT_EQ(GetCapture(), nullptr);

  Click(frame, {60, 80});
  ASSERT_TRUE(RunUntil([&] { return GetFocus() == colour; }));
  Settle();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_NE(GetFocus(), name);
}

}  // namespace
