// A window system on a real X display (skipped without DISPLAY), and a second connection to look at it from
// outside, as the window manager or another program would.
#pragma once

#include <cstdlib>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/api.h"
#include "platform/core/window_store.h"
#include "platform/gdi/gdi.h"
#include "platform/x11/x11_backend.h"
#include "platform/x11/x11_start.h"

// A pixel of an X window as the server holds it.
inline COLORREF PixelOnServer(Display* display, XWindow window, int x, int y) {
  // Reads a 1x1 image at (x, y) through the given connection and returns 0xFFFFFFFF when the
  // server gives no image, so callers can tell a failed read from a pixel.
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0xFFFFFFFF;
  unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // Takes red from bits 16-23, green from 8-15 and blue from 0-7, the layout of a 24-bit TrueColor
  // visual; for example pixel 0x00FF8000 becomes RGB(255, 128, 0).
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// One call to the test window procedure, kept in the order the calls arrived.
struct Seen {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class X11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    // GTEST_SKIP leaves SetUp at once, so peer_ stays null and the test body does not run.
    if (!display || !*display) GTEST_SKIP() << "no X display";
    ResetWindowSystem();
    std::string error;
    ASSERT_TRUE(StartX11Backend(&error, Presentation())) << error;
    backend_ = RunningX11Backend();
    peer_ = XOpenDisplay(nullptr);
    ASSERT_NE(peer_, nullptr);
    // Proc is a plain function with no fixture object, so it reaches this test's messages_ through
    // the static seen_.
    seen_ = &messages_;
    WNDCLASS window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = &Proc;
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    window_class.lpszClassName = "X11Test";
    RegisterClass(&window_class);
  }

  // Subclasses override this to run the same tests in another presentation mode; SetUp hands it to
  // StartX11Backend.
  virtual X11Presentation Presentation() const { return X11Presentation::kSharedWhenLocal; }

  // Windows are reset while the backend is still running, and seen_ is cleared so Proc cannot
  // write into a finished fixture's vector.
  void TearDown() override {
    ResetWindowSystem();
    StopX11Backend();
    seen_ = nullptr;
    if (peer_) XCloseDisplay(peer_);
  }

  // Turns a RECT into position and size: {10, 20, 110, 70} gives x 10, y 20, width 100 and height
  // 50.
  HWND Create(const char* title, DWORD style, RECT rect, HWND owner = nullptr, DWORD ex_style = 0) {
    return CreateWindowEx(ex_style, "X11Test", title, style, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top, owner, nullptr, nullptr, nullptr);
  }

  XWindow X(HWND window) const { return backend_->XWindowOf(window); }

  // Runs the window system's loop and the X connection until `done` holds; false after 3 s.
  bool RunUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    do {
      // Each pass handles pending work before testing `done`, so a condition that is already met
      // returns true on the first pass.
      RunOnce();
      if (done()) return true;
      // Flushes the peer's requests so the server acts on them before the backend waits for the
      // events they cause.
      XSync(peer_, False);
      backend_->connection().WaitForInput(5);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }

  // Lets everything in flight arrive and be handled.
  void Settle() {
    // Several rounds are needed because handling one event can send requests whose own events only
    // arrive in a later round.
    for (int i = 0; i < 5; ++i) {
      XSync(peer_, False);
      RunOnce();
    }
  }

  bool Viewable(HWND window) const {
    XWindowAttributes attributes;
    // Asks the server through the peer connection, so the answer reflects the server's state and
    // not the backend's records.
    return XGetWindowAttributes(peer_, X(window), &attributes) && attributes.map_state == IsViewable;
  }

  // Copies each recorded message of that kind in arrival order; messages_ itself is left
  // unchanged.
  std::vector<Seen> Take(UINT message) {
    std::vector<Seen> found;
    for (const Seen& seen : messages_) {
      if (seen.message == message) found.push_back(seen);
    }
    return found;
  }

  void SendFromPeer(XWindow window, XEvent& event, long mask = NoEventMask) {
    event.xany.window = window;
    // With propagate False and an empty mask, X delivers the event to the client that created the
    // window, which here is the backend.
    XSendEvent(peer_, window, False, mask, &event);
    XSync(peer_, False);
  }

  X11Backend* backend_ = nullptr;
  Display* peer_ = nullptr;
  std::vector<Seen> messages_;

 private:
  // X events are turned into queued messages first, then the queue is drained, then drawing is
  // presented and synced so the server holds it before the caller reads pixels.
  void RunOnce() {
    backend_->DispatchPendingEvents();
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    PresentDirtySurfaces();
    XSync(backend_->connection().display(), False);
  }

  static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (seen_) seen_->push_back({window, message, wParam, lParam});
    return DefWindowProc(window, message, wParam, lParam);
  }

  inline static std::vector<Seen>* seen_ = nullptr;
};
