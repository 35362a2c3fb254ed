/*
 * Opens and checks the X display, interns the backend's atoms, and lets other threads interrupt
 * the UI thread's wait. Open runs Init, which installs process-wide error handlers. Init rejects
 * displays without a 24-bit true-colour visual in red-green-blue order and a 32-bit pixmap format.
 * It also picks or creates a colormap for that visual and registers Wake as the UI-task wake
 * callback. WaitForInput polls the display socket and an eventfd together, so a Wake from any
 * thread ends the poll.
 */
#include "platform/x11/x11_connection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "platform/core/ui_tasks.h"

namespace {

int WakeFd() {
  // One eventfd for the process, made on first use (function-local statics initialize once even
  // across threads). It is nonblocking so draining stops when empty, and close-on-exec so children
  // do not inherit it.
  static const int fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  return fd;
}

void DrainWakeFd() {
  std::uint64_t count;
  // Each read takes and resets the whole counter; the loop ends when the nonblocking read finds
  // nothing left.
  while (read(WakeFd(), &count, sizeof count) > 0) {
  }
}

// Requests on windows that went away meanwhile fail harmlessly; anything else is worth a line.
int ReportXError(Display* display, XErrorEvent* event) {
  if (event->error_code == BadWindow || event->error_code == BadMatch) return 0;
  char text[160];
  XGetErrorText(display, event->error_code, text, sizeof text);
  std::fprintf(stderr, "trebin: X error: %s (request %d)\n", text, event->request_code);
  return 0;
}

int ReportLostDisplay(Display*) {
  std::fprintf(stderr, "trebin: the connection to the X display was lost\n");
  // If this handler returned, Xlib would exit anyway; _Exit ends the process at once without
  // running atexit handlers or static destructors.
  std::_Exit(1);
}

struct AtomName {
  const char* name;
  Atom X11Atoms::*member;
};

// Each entry pairs an atom name with the X11Atoms field that receives it, so a new atom needs both
// a field and an entry here.
constexpr AtomName kAtomNames[] = {
    {"WM_PROTOCOLS", &X11Atoms::wm_protocols},
    {"WM_DELETE_WINDOW", &X11Atoms::wm_delete_window},
    {"WM_STATE", &X11Atoms::wm_state},
    {"_NET_WM_PING", &X11Atoms::net_wm_ping},
    {"_NET_WM_PID", &X11Atoms::net_wm_pid},
    {"_NET_WM_NAME", &X11Atoms::net_wm_name},
    {"_NET_WM_ICON_NAME", &X11Atoms::net_wm_icon_name},
    {"UTF8_STRING", &X11Atoms::utf8_string},
    {"_NET_WM_ICON", &X11Atoms::net_wm_icon},
    {"_NET_WM_WINDOW_TYPE", &X11Atoms::net_wm_window_type},
    {"_NET_WM_WINDOW_TYPE_NORMAL", &X11Atoms::net_wm_window_type_normal},
    {"_NET_WM_WINDOW_TYPE_DIALOG", &X11Atoms::net_wm_window_type_dialog},
    {"_NET_WM_WINDOW_TYPE_POPUP_MENU", &X11Atoms::net_wm_window_type_popup_menu},
    {"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", &X11Atoms::net_wm_window_type_dropdown_menu},
    {"_NET_WM_STATE", &X11Atoms::net_wm_state},
    {"_NET_WM_STATE_ABOVE", &X11Atoms::net_wm_state_above},
    {"_NET_ACTIVE_WINDOW", &X11Atoms::net_active_window},
    {"_NET_SUPPORTING_WM_CHECK", &X11Atoms::net_supporting_wm_check},
    {"_MOTIF_WM_HINTS", &X11Atoms::motif_wm_hints},
    {"CLIPBOARD", &X11Atoms::clipboard},
    {"TARGETS", &X11Atoms::targets},
    {"TEXT", &X11Atoms::text},
    {"INCR", &X11Atoms::incr},
    {"TREBIN_SELECTION", &X11Atoms::selection_property},
};

// The surfaces hold 32-bit pixels with red, green and blue in bits 23-16, 15-8, 7-0: shown as they are.
bool MatchesSurfacePixels(const XVisualInfo& info) {
  return info.red_mask == 0xFF0000 && info.green_mask == 0x00FF00 && info.blue_mask == 0x0000FF;
}

bool HasPixmapFormat32(Display* display) {
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  bool found = false;
  // Depth 24 must be stored as 32 bits per pixel, so each surface pixel is one image pixel.
  for (int i = 0; i < count; ++i) found |= formats[i].depth == 24 && formats[i].bits_per_pixel == 32;
  XFree(formats);
  return found;
}

}  // namespace

std::unique_ptr<X11Connection> X11Connection::Open(const char* display_name, std::string* error) {
  std::unique_ptr<X11Connection> connection(new X11Connection);
  if (!connection->Init(display_name, error)) return nullptr;
  return connection;
}

bool X11Connection::Init(const char* display_name, std::string* error) {
  // A null or empty name is refused here, before XOpenDisplay, which would otherwise fall back to
  // DISPLAY itself.
  std::string name = display_name ? display_name : "";
  if (name.empty()) {
    *error = "no X display (DISPLAY is not set). Run it on a desktop, or without a screen as\n  xvfb-run -a trebin";
    return false;
  }
  // The handlers are set before opening, so errors in the rest of Init are reported too; they are
  // process-wide and stay installed after the connection closes.
  XSetErrorHandler(&ReportXError);
  XSetIOErrorHandler(&ReportLostDisplay);
  display_ = XOpenDisplay(name.c_str());
  if (!display_) {
    *error = "cannot open the X display \"" + name + "\". Check DISPLAY, or run it without a screen as\n" +
             "  xvfb-run -a trebin";
    return false;
  }
  // Keeps child processes from inheriting the display socket.
  fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
  screen_ = DefaultScreen(display_);
  root_ = RootWindow(display_, screen_);

  XVisualInfo info;
  if (!XMatchVisualInfo(display_, screen_, 24, TrueColor, &info) || !MatchesSurfacePixels(info) ||
      !HasPixmapFormat32(display_)) {
    *error = "the X display \"" + name + "\" offers no 24-bit colour; start it with 24-bit depth (Xvfb: " +
             "-screen 0 1280x1024x24)";
    return false;
  }
  visual_ = info.visual;
  // Windows of a non-default visual need a colormap of that visual; a colormap made here is freed
  // in the destructor.
  if (visual_ == DefaultVisual(display_, screen_)) {
    colormap_ = DefaultColormap(display_, screen_);
  } else {
    colormap_ = XCreateColormap(display_, root_, visual_, AllocNone);
    own_colormap_ = true;
  }

  const char* names[std::size(kAtomNames)];
  Atom values[std::size(kAtomNames)];
  for (std::size_t i = 0; i < std::size(kAtomNames); ++i) names[i] = kAtomNames[i].name;
  // One round trip for all the names; with only_if_exists False, atoms the server lacks are
  // created, so every field gets a value.
  XInternAtoms(display_, const_cast<char**>(names), static_cast<int>(std::size(kAtomNames)), False, values);
  for (std::size_t i = 0; i < std::size(kAtomNames); ++i) atoms_.*kAtomNames[i].member = values[i];

  // Held keys repeat as presses alone, as the window system's key-downs do.
  XkbSetDetectableAutoRepeat(display_, True, nullptr);
  // From here on, UI tasks queued by other threads wake the wait through the eventfd; the
  // destructor unregisters the callback before closing.
  SetUiTaskWakeCallback(&X11Connection::Wake);
  return true;
}

X11Connection::~X11Connection() {
  // A failed Init may have left no display, and then there is nothing to release.
  if (!display_) return;
  SetUiTaskWakeCallback(nullptr);
  if (own_colormap_) XFreeColormap(display_, colormap_);
  XCloseDisplay(display_);
}

bool X11Connection::WaitForInput(int timeout_ms) {
  // Flushing first sends queued requests, so the replies and events they cause can arrive during
  // the poll.
  XFlush(display_);
  // Events Xlib has already buffered would not make the socket readable, so they are checked
  // before polling.
  if (XPending(display_)) return true;
  pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {WakeFd(), POLLIN, 0}};
  int ready;
  do {
    // After a signal the poll restarts with the full timeout.
    ready = poll(fds, 2, timeout_ms);
  } while (ready < 0 && errno == EINTR);
  // Draining resets the counter so the next wait blocks again; a wake that came before the wait
  // began still ends it, because the counter stays nonzero until drained.
  if (fds[1].revents & POLLIN) DrainWakeFd();
  return XPending(display_) > 0;
}

void X11Connection::Wake() {
  int fd = WakeFd();
  std::uint64_t one = 1;
  // Several wakes before a wait add up in the counter and end that wait once.
  [[maybe_unused]] auto written = write(fd, &one, sizeof one);
}
