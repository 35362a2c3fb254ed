// The X11 backend against a real X server, seen from a second connection.
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/resources/resource_store.h"
#include "tests/support/temp_dir.h"
#include "tests/x11/x11_fixture.h"

namespace {

constexpr DWORD kFrame = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr COLORREF kRed = RGB(255, 0, 0);

std::string Property(Display* display, XWindow window, const char* name) {
  Atom type;
  int format;
  unsigned long count, remaining;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False, AnyPropertyType, &type,
                     &format, &count, &remaining, &data);
  std::string value;
  if (data) {
    std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    value.assign(reinterpret_cast<char*>(data), count * unit);
    XFree(data);
  }
  return value;
}

std::vector<long> LongProperty(Display* display, XWindow window, const char* name) {
  std::string bytes = Property(display, window, name);
  std::vector<long> values(bytes.size() / sizeof(long));
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(long));
  return values;
}

TEST_F(X11Test, WindowShowsItsSurfaceAndWhatChanges) {
  HWND frame = Create("frame", kFrame | WS_VISIBLE, {40, 30, 200, 150});
  ASSERT_TRUE(RunUntil([&] { return Viewable(frame); }));
  Settle();
  EXPECT_EQ(PixelOnServer(peer_, X(frame), 20, 20), RGB(255, 255, 255));

  HDC dc = GetDC(frame);
  HBRUSH red = CreateSolidBrush(kRed);
  RECT square{10, 10, 50, 50};
  FillRect(dc, &square, red);
  ReleaseDC(frame, dc);
  DeleteObject(red);
  Settle();
  EXPECT_EQ(PixelOnServer(peer_, X(frame), 20, 20), kRed);
  EXPECT_EQ(PixelOnServer(peer_, X(frame), 60, 60), RGB(255, 255, 255));

  // An exposure is served from the surface, without painting.
  messages_.clear();
  XClearArea(peer_, X(frame), 0, 0, 0, 0, True);
  Settle();
  EXPECT_EQ(PixelOnServer(peer_, X(frame), 20, 20), kRed);
  EXPECT_TRUE(Take(WM_PAINT).empty());
}

TEST_F(X11Test, TellsTheWindowManagerWhatEachWindowIs) {
  std::ifstream png(SourceDir() / "resources/bitmaps/TRBN_32.png", std::ios::binary);
  RegisterResource(ResourceType::Bitmap, "TRBN_32", std::string(std::istreambuf_iterator<char>(png), {}));
  HWND frame = Create("L\xF8s \x80", kFrame, {40, 30, 240, 180});
  HWND dialog = Create("dialog", kDialog, {60, 50, 160, 120}, frame);
  HWND menu = Create("", WS_POPUP | WS_BORDER, {50, 40, 120, 100}, frame, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
  UnregisterResource(ResourceType::Bitmap, "TRBN_32");
  XSync(backend_->connection().display(), False);

  EXPECT_EQ(Property(peer_, X(frame), "_NET_WM_NAME"), "L\xC3\xB8s \xE2\x82\xAC");
  EXPECT_EQ(Property(peer_, X(frame), "WM_NAME"), "L\xF8s ?");
  SetWindowText(frame, "\xC6");
  XSync(backend_->connection().display(), False);
  EXPECT_EQ(Property(peer_, X(frame), "_NET_WM_NAME"), "\xC3\x86");

  XSizeHints hints{};
  long supplied;
  ASSERT_TRUE(XGetWMNormalHints(peer_, X(frame), &hints, &supplied));
  EXPECT_EQ(hints.flags & (PMinSize | PMaxSize | USPosition), PMinSize | PMaxSize | USPosition);
  EXPECT_EQ(hints.min_width, 200);
  EXPECT_EQ(hints.max_width, 200);
  EXPECT_EQ(hints.min_height, 150);
  EXPECT_EQ(hints.max_height, 150);
  EXPECT_EQ(hints.x, 40);

  XWindow owner = 0;
  EXPECT_TRUE(XGetTransientForHint(peer_, X(dialog), &owner));
  EXPECT_EQ(owner, X(frame));
  auto type = LongProperty(peer_, X(dialog), "_NET_WM_WINDOW_TYPE");
  ASSERT_EQ(type.size(), 1u);
  EXPECT_EQ(static_cast<Atom>(type[0]), XInternAtom(peer_, "_NET_WM_WINDOW_TYPE_DIALOG", False));

  auto icon = LongProperty(peer_, X(frame), "_NET_WM_ICON");
  ASSERT_EQ(icon.size(), 2u + 32 * 32);
  EXPECT_EQ(icon[0], 32);
  EXPECT_EQ((static_cast<unsigned long>(icon[2]) >> 24) & 0xFF, 0xFFu);  // opaque

  XWindowAttributes attributes;
  XGetWindowAttributes(peer_, X(menu), &attributes);
  EXPECT_TRUE(attributes.override_redirect);
  XGetWindowAttributes(peer_, X(dialog), &attributes);
  EXPECT_FALSE(attributes.override_redirect);
}

XEvent DeleteRequest(Display* display) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  return event;
}

TEST_F(X11Test, CloseRequestIsIgnoredWhileTheWindowIsDisabled) {
  HWND frame = Create("frame", kFrame | WS_VISIBLE, {40, 30, 200, 150});
  ASSERT_TRUE(RunUntil([&] { return Viewable(frame); }));
  EnableWindow(frame, FALSE);
  XEvent request = DeleteRequest(peer_);
  SendFromPeer(X(frame), request);
  Settle();
  EXPECT_TRUE(Take(WM_CLOSE).empty());
  EXPECT_TRUE(IsWindow(frame));

  EnableWindow(frame, TRUE);
  SendFromPeer(X(frame), request);
  EXPECT_TRUE(RunUntil([&] { return !IsWindow(frame); }));
  auto commands = Take(WM_SYSCOMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, SC_CLOSE);
  EXPECT_EQ(Take(WM_CLOSE).size(), 1u);
}

// Gives a keycode nobody uses the symbols `lower`, `upper`; restores it on destruction.
class SpareKey {
 public:
  SpareKey(Display* display, KeySym lower, KeySym upper) : display_(display) {
    int first, last, per_code;
    XDisplayKeycodes(display, &first, &last);
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &per_code);
    for (int code = last; code >= first && !code_; --code) {
      bool unused = true;
      for (int i = 0; i < per_code; ++i) unused &= map[(code - first) * per_code + i] == NoSymbol;
      if (unused) code_ = static_cast<KeyCode>(code);
    }
    XFree(map);
    KeySym symbols[2] = {lower, upper};
    if (code_) XChangeKeyboardMapping(display, code_, 2, symbols, 1);
    XSync(display, False);
  }
  ~SpareKey() {
    KeySym none[2] = {NoSymbol, NoSymbol};
    if (code_) XChangeKeyboardMapping(display_, code_, 2, none, 1);
    XSync(display_, False);
  }
  KeyCode code() const { return code_; }

 private:
  Display* display_;
  KeyCode code_ = 0;
};

XEvent KeyEvent(Display* display, int type, KeyCode code, unsigned state) {
  XEvent event{};
  event.xkey.type = type;
  event.xkey.display = display;
  event.xkey.root = DefaultRootWindow(display);
  event.xkey.keycode = code;
  event.xkey.state = state;
  event.xkey.same_screen = True;
  return event;
}

TEST_F(X11Test, TypedLatin1LettersArriveAsWindows1252Characters) {
  HWND frame = Create("frame", kFrame | WS_VISIBLE, {40, 30, 200, 150});
  ASSERT_TRUE(RunUntil([&] { return Viewable(frame); }));
  ASSERT_EQ(GetFocus(), frame);
  SpareKey key(peer_, XK_ae, XK_AE);
  ASSERT_NE(key.code(), 0);
  struct Case {
    unsigned state;
    UINT char_message;
    WPARAM character;
  };
  const Case cases[] = {{0, WM_CHAR, 0xE6}, {ShiftMask, WM_CHAR, 0xC6}, {Mod1Mask, WM_SYSCHAR, 0xE6}};
  for (const Case& c : cases) {
    messages_.clear();
    for (int type : {KeyPress, KeyRelease}) {
      XEvent event = KeyEvent(peer_, type, key.code(), c.state);
      SendFromPeer(X(frame), event);
    }
    ASSERT_TRUE(RunUntil([&] { return !Take(c.char_message).empty(); })) << c.state;
    EXPECT_EQ(Take(c.char_message)[0].wParam, c.character);
  }
}

XEvent ButtonEvent(Display* display, int type, int x, int y) {
  XEvent event{};
  event.xbutton.type = type;
  event.xbutton.display = display;
  event.xbutton.root = DefaultRootWindow(display);
  event.xbutton.button = Button1;
  event.xbutton.x = x;
  event.xbutton.y = y;
  event.xbutton.same_screen = True;
  return event;
}

TEST_F(X11Test, ButtonsArriveAtClientPointsAndPairToDoubleClicks) {
  HWND frame = Create("frame", kFrame | WS_VISIBLE, {40, 30, 200, 150});
  ASSERT_TRUE(RunUntil([&] { return Viewable(frame); }));
  for (int i = 0; i < 2; ++i) {
    for (int type : {ButtonPress, ButtonRelease}) {
      XEvent event = ButtonEvent(peer_, type, 30, 45);
      SendFromPeer(X(frame), event);
    }
  }
  ASSERT_TRUE(RunUntil([&] { return Take(WM_LBUTTONUP).size() == 2; }));
  auto downs = Take(WM_LBUTTONDOWN);
  auto doubles = Take(WM_LBUTTONDBLCLK);
  ASSERT_EQ(downs.size(), 1u);
  ASSERT_EQ(doubles.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 30);
  EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 45);
  POINT pointer;
  GetCursorPos(&pointer);
  EXPECT_EQ(pointer, (POINT{70, 75}));
}

TEST_F(X11Test, UserFocusOnADisabledOwnerGoesBackToItsDialog) {
  HWND frame = Create("frame", kFrame | WS_VISIBLE, {40, 30, 300, 250});
  HWND dialog = Create("dialog", kDialog | WS_VISIBLE, {80, 60, 200, 160}, frame);
  ASSERT_TRUE(RunUntil([&] { return Viewable(frame) && Viewable(dialog); }));
  ASSERT_EQ(GetActiveWindow(), dialog);

  EnableWindow(frame, FALSE);
  XSetInputFocus(peer_, X(frame), RevertToParent, CurrentTime);
  Settle();
  XWindow focused;
  int revert;
  EXPECT_TRUE(RunUntil([&] {
    XGetInputFocus(peer_, &focused, &revert);
    return focused == X(dialog);
  }));
  EXPECT_EQ(GetActiveWindow(), dialog);

  EnableWindow(frame, TRUE);
  messages_.clear();
  XSetInputFocus(peer_, X(frame), RevertToParent, CurrentTime);
  EXPECT_TRUE(RunUntil([&] { return GetActiveWindow() == frame; }));
  auto activations = Take(WM_ACTIVATE);
  ASSERT_EQ(activations.size(), 2u);
  EXPECT_EQ(activations[0].window, dialog);
  EXPECT_EQ(activations[1].window, frame);
}

TEST_F(X11Test, WindowMovedByTheWindowManagerIsFollowed) {
  HWND frame = Create("frame", kFrame | WS_VISIBLE, {40, 30, 200, 150});
  ASSERT_TRUE(RunUntil([&] { return Viewable(frame); }));
  messages_.clear();
  XMoveWindow(peer_, X(frame), 300, 220);
  RECT rect{};
  EXPECT_TRUE(RunUntil([&] {
    GetWindowRect(frame, &rect);
    return rect.left == 300;
  }));
  EXPECT_EQ(rect, (RECT{300, 220, 460, 340}));
  EXPECT_EQ(Take(WM_MOVE).size(), 1u);
  Settle();
  XWindowAttributes attributes;
  XGetWindowAttributes(peer_, X(frame), &attributes);
  EXPECT_EQ(attributes.x, 300);  // not moved back
}

TEST_F(X11Test, MenuPopupHoldsThePointerWhileShown) {
  HWND frame = Create("frame", kFrame | WS_VISIBLE, {40, 30, 300, 250});
  HWND menu = Create("", WS_POPUP | WS_BORDER, {60, 50, 160, 150}, frame, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
  XWindow peer_window = XCreateSimpleWindow(peer_, DefaultRootWindow(peer_), 0, 0, 10, 10, 0, 0, 0);
  XMapWindow(peer_, peer_window);
  ASSERT_TRUE(RunUntil([&] { return Viewable(frame); }));
  auto peer_grab = [&] {
    int result = XGrabPointer(peer_, peer_window, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None,
                              CurrentTime);
    XUngrabPointer(peer_, CurrentTime);
    XSync(peer_, False);
    return result;
  };
  ShowWindow(menu, SW_SHOWNA);
  ASSERT_TRUE(RunUntil([&] { return Viewable(menu); }));
  EXPECT_EQ(peer_grab(), AlreadyGrabbed);
  ShowWindow(menu, SW_HIDE);
  Settle();
  EXPECT_EQ(peer_grab(), GrabSuccess);
}

TEST_F(X11Test, SetCursorPosMovesTheRealPointer) {
  SetCursorPos(123, 234);
  Settle();
  XWindow root, child;
  int x, y, window_x, window_y;
  unsigned mask;
  XQueryPointer(peer_, DefaultRootWindow(peer_), &root, &child, &x, &y, &window_x, &window_y, &mask);
  EXPECT_EQ(x, 123);
  EXPECT_EQ(y, 234);
}

struct PeerClipboard {
  Display* display;
  XWindow window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom targets = XInternAtom(display, "TARGETS", False);
  Atom property = XInternAtom(display, "PEER_CLIPBOARD", False);

  void Request(Atom target) {
    XConvertSelection(display, clipboard, target, property, window, CurrentTime);
    XSync(display, False);
  }
  std::string Received() { return Property(display, window, "PEER_CLIPBOARD"); }

  // Answers the next request for UTF-8 text with `utf8_text` (none: leaves it unanswered); waits up to 3 s.
  void ServeOnce(const char* utf8_text) {
    for (int waited = 0; waited < 3000; waited += 10) {
      while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionRequest) continue;
        if (!utf8_text) return;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        XChangeProperty(display, request.requestor, request.property, utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(utf8_text), static_cast<int>(std::strlen(utf8_text)));
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = request.property;
        reply.xselection.time = request.time;
        XSendEvent(display, request.requestor, False, NoEventMask, &reply);
        XSync(display, False);
        return;
      }
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, 10);
    }
  }
};

TEST_F(X11Test, ClipboardTextGoesOutAsUtf8WithLineFeeds) {
  backend_->SetClipboardText("L\xF8s\r\n\x80");
  PeerClipboard peer{peer_};
  peer.Request(peer.utf8);
  XEvent event;
  ASSERT_TRUE(RunUntil([&] { return XCheckTypedWindowEvent(peer_, peer.window, SelectionNotify, &event); }));
  EXPECT_EQ(peer.Received(), "L\xC3\xB8s\n\xE2\x82\xAC");

  peer.Request(peer.targets);
  ASSERT_TRUE(RunUntil([&] { return XCheckTypedWindowEvent(peer_, peer.window, SelectionNotify, &event); }));
  std::string targets = peer.Received();
  std::vector<long> atoms(targets.size() / sizeof(long));
  std::memcpy(atoms.data(), targets.data(), atoms.size() * sizeof(long));
  EXPECT_NE(std::find(atoms.begin(), atoms.end(), static_cast<long>(peer.utf8)), atoms.end());
  EXPECT_EQ(backend_->ClipboardText(), "L\xF8s\r\n\x80");
}

TEST_F(X11Test, ClipboardTextComesInFromAnotherProgram) {
  PeerClipboard peer{peer_};
  XSetSelectionOwner(peer_, peer.clipboard, peer.window, CurrentTime);
  XSync(peer_, False);
  std::thread owner([&] { peer.ServeOnce("\xC3\x86rlig\nsagt"); });
  auto text = backend_->ClipboardText();
  owner.join();
  EXPECT_EQ(text, "\xC6rlig\r\nsagt");

  // An owner that never answers costs a bounded wait.
  std::thread silent([&] { peer.ServeOnce(nullptr); });
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(backend_->ClipboardText(), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  silent.join();

  XSetSelectionOwner(peer_, peer.clipboard, None, CurrentTime);
  XSync(peer_, False);
  EXPECT_EQ(backend_->ClipboardText(), std::nullopt);
}

}  // namespace
