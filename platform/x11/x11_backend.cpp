/*
 * Mirrors each top-level window of the window system as an X window and carries changes both ways.
 * Calls such as TopLevelCreated, TopLevelShown, TopLevelMoved and Present turn into X requests,
 * while events read by DispatchPendingEvents become injected input, repaints through presenter_,
 * or UI tasks posted back for position and focus. windows_ and handles_ map in opposite directions
 * and change together on creation and destruction. Focus requested before a window is mapped waits
 * in pending_focus_ until MapNotify, and pointer-grabbing popups stack in grabbing_, where the
 * newest holds the grab.
 */
#include "platform/core/focus.h"
#include "platform/core/input.h"
#include "platform/core/paint.h"
#include "platform/core/ui_tasks.h"
#include "platform/core/window.h"
#include "platform/core/window_state.h"
#include "platform/core/window_store.h"
#include "platform/gdi/surface.h"
#include "platform/x11/program_icon.h"
#include "platform/x11/window_hints.h"
#include "platform/x11/window_margin.h"
#include "platform/x11/x11_backend.h"
#include "platform/x11/x11_input.h"

#include <algorithm>

namespace {

// Expose drives OnExpose, StructureNotify brings ConfigureNotify, MapNotify and UnmapNotify,
// FocusChange feeds OnFocusIn, and the remaining events become injected input.
constexpr long kEventMask = ExposureMask | StructureNotifyMask | FocusChangeMask | KeyPressMask | KeyReleaseMask |
                            ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask;

// X rejects zero-sized windows, so both dimensions are at least 1: a rect with left 10 and right
// 10 gives width 1.
int Width(const RECT& rect) { return std::max(1, static_cast<int>(rect.right - rect.left)); }
int Height(const RECT& rect) { return std::max(1, static_cast<int>(rect.bottom - rect.top)); }

bool IsOwnedBy(HWND window, HWND owner) {
  // Walks the whole owner chain, so a dialog owned by a dialog that `owner` owns also counts.
  for (HWND up = GetWindow(window, GW_OWNER); up; up = GetWindow(up, GW_OWNER)) {
    if (up == owner) return true;
  }
  return false;
}

// The visible, enabled window that `window` owns (its modal dialog, when `window` is disabled).
HWND EnabledOwnedWindow(HWND window) {
  // The first match in TopLevelWindows() order is taken.
  for (HWND top : TopLevelWindows()) {
    if (IsWindowVisible(top) && IsWindowEnabled(top) && IsOwnedBy(top, window)) return top;
  }
  return nullptr;
}

// The user focused one of our windows in the window manager. A disabled one hands activation to the window
// that disables it; then the window manager is asked to focus that one instead.
void FollowUserFocus(HWND window) {
  // The window may have been destroyed between posting this task and running it.
  if (!IsWindow(window)) return;
  HWND target = IsWindowEnabled(window) ? window : EnabledOwnedWindow(window);
  // A disabled window with no enabled owned window falls back to the current active one; with none
  // of either, nothing changes.
  if (!target) target = GetActiveWindow();
  if (!target) return;
  if (target != GetActiveWindow()) SetActiveWindow(target);
  // When activation went to another window, the X focus is moved to it too, so the manager's focus
  // matches the window system's.
  if (target != window && target == GetActiveWindow()) CurrentBackend().TopLevelActivated(target);
}

void FollowServerPosition(HWND window, POINT origin) {
  if (IsWindow(window)) {
    // SWP_NOSIZE keeps the size, so only the origin follows the server.
    SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

bool HasWindowManager(const X11Connection& connection) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  // An EWMH manager announces itself with one window ID in _NET_SUPPORTING_WM_CHECK on the root.
  // RequestFocus uses the answer to choose between _NET_ACTIVE_WINDOW and Restack.
  XGetWindowProperty(connection.display(), connection.root(), connection.atoms().net_supporting_wm_check, 0, 1,
                     False, XA_WINDOW, &type, &format, &count, &remaining, &data);
  bool found = data && count == 1;
  if (data) XFree(data);
  return found;
}

// Of a run of moves over one window only the latest position matters.
void SkipToLatestMove(Display* display, XEvent* event) {
  XEvent next;
  while (XEventsQueued(display, QueuedAfterReading) > 0) {
    XPeekEvent(display, &next);
    // Stops at the first event that is not motion over the same window, so button presses and
    // other events keep their order.
    if (next.type != MotionNotify || next.xany.window != event->xany.window) return;
    XNextEvent(display, event);
  }
}

XWindow CreateHelperWindow(const X11Connection& connection) {
  XSetWindowAttributes attributes{};
  attributes.colormap = connection.colormap();
  attributes.event_mask = PropertyChangeMask;
  // A 1x1 window at -10,-10, used as the GC's drawable and for the clipboard; its
  // PropertyChangeMask lets PropertyNotify times reach last_time_.
  return XCreateWindow(connection.display(), connection.root(), -10, -10, 1, 1, 0, connection.depth(), InputOutput,
                       connection.visual(), CWColormap | CWBorderPixel | CWEventMask, &attributes);
}

}  // namespace

// gc_ is created on helper_window_, and presenter_ and clipboard_ use *connection_, so all of them
// depend on being initialised after those members.
X11Backend::X11Backend(std::unique_ptr<X11Connection> connection, X11Presentation presentation)
    : connection_(std::move(connection)),
      helper_window_(CreateHelperWindow(*connection_)),
      gc_(XCreateGC(connection_->display(), helper_window_, 0, nullptr)),
      presenter_(*connection_, presentation),
      cursors_(connection_->display()),
      clipboard_(*connection_, helper_window_),
      window_manager_(HasWindowManager(*connection_)) {}

X11Backend::~X11Backend() {
  Display* display = connection_->display();
  for (auto& [handle, top] : windows_) XDestroyWindow(display, top.xwindow);
  XFreeGC(display, gc_);
  XDestroyWindow(display, helper_window_);
  // The XSync makes sure the destroy requests reach the server before the connection goes away.
  XSync(display, False);
}

X11Backend::TopLevel* X11Backend::Find(HWND window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

HWND X11Backend::HandleOf(XWindow xwindow) const {
  auto it = handles_.find(xwindow);
  return it == handles_.end() ? nullptr : it->second;
}

XWindow X11Backend::XWindowOf(HWND window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? 0 : it->second.xwindow;
}

const std::vector<unsigned long>& X11Backend::Icon() {
  if (!icon_loaded_) {
    std::string error;
    icon_ = ProgramIconProperty(&error);
    // The flag is set even after a failure, so loading is tried once; an empty icon then leaves
    // every window without _NET_WM_ICON.
    icon_loaded_ = true;
  }
  return icon_;
}

void X11Backend::TopLevelCreated(HWND window) {
  ::Window* record = FindWindowRecord(window);
  // Without a window record no X window is made, and later calls for this handle find nothing.
  if (!record) return;
  TopLevel top;
  top.role = RoleOf(record->style, record->ex_style, record->owner != nullptr);
  top.rect = record->rect;
  bool popup = top.role.kind == WindowRole::Kind::kPopup;

  Display* display = connection_->display();
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;
  attributes.colormap = connection_->colormap();
  attributes.event_mask = kEventMask;
  // Popups bypass the window manager, and save-under lets the server restore what they cover. With
  // background_pixmap None the server does not clear exposed areas before OnExpose paints them.
  attributes.override_redirect = popup;
  attributes.save_under = popup;
  attributes.cursor = cursors_.For(cursor_shape_);
  top.xwindow = XCreateWindow(display, connection_->root(), top.rect.left, top.rect.top,
                              static_cast<unsigned>(Width(top.rect)), static_cast<unsigned>(Height(top.rect)), 0,
                              connection_->depth(), InputOutput, connection_->visual(),
                              CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask | CWOverrideRedirect |
                                  CWSaveUnder | CWCursor,
                              &attributes);
  if (!popup) {
    // The owner's X window must already exist for the transient hint to be set.
    SetManagedWindowHints(*connection_, top.xwindow, top.role, record->style, XWindowOf(record->owner));
    SetSizeHints(*connection_, top.xwindow, top.rect, top.role.fixed_size);
    SetWindowIcon(*connection_, top.xwindow, Icon());
  }
  handles_[top.xwindow] = window;
  windows_[window] = top;
}

void X11Backend::TopLevelDestroyed(HWND window) {
  TopLevel* top = Find(window);
  if (!top) return;
  XDestroyWindow(connection_->display(), top->xwindow);
  // The handle entry is erased first because `top` points into windows_ and is dangling once that
  // entry is erased.
  handles_.erase(top->xwindow);
  windows_.erase(window);
  if (pending_focus_ == window) pending_focus_ = nullptr;
  if (std::erase(grabbing_, window)) UpdatePointerGrab();
}

void X11Backend::TopLevelShown(HWND window, bool visible) {
  TopLevel* top = Find(window);
  if (!top) return;
  Display* display = connection_->display();
  if (!visible) {
    // Managed windows are withdrawn so the manager drops them, while popups, which it never
    // managed, are simply unmapped.
    if (top->role.kind == WindowRole::Kind::kPopup) {
      XUnmapWindow(display, top->xwindow);
    } else {
      XWithdrawWindow(display, top->xwindow, connection_->screen());
    }
    // Cleared at once rather than on UnmapNotify, so Present and RequestFocus stop targeting the
    // window immediately.
    top->viewable = false;
    if (pending_focus_ == window) pending_focus_ = nullptr;
    if (std::erase(grabbing_, window)) UpdatePointerGrab();
    return;
  }
  if (top->role.kind != WindowRole::Kind::kPopup) {
    SetSizeHints(*connection_, top->xwindow, top->rect, top->role.fixed_size);
  }
  XMapRaised(display, top->xwindow);
  if (top->role.grabs_pointer) {
    // Erasing first keeps each window in grabbing_ only once, and pushing it to the end hands it
    // the grab.
    std::erase(grabbing_, window);
    grabbing_.push_back(window);
    UpdatePointerGrab();
  }
  XFlush(display);
}

void X11Backend::UpdatePointerGrab() {
  Display* display = connection_->display();
  if (grabbing_.empty()) {
    XUngrabPointer(display, CurrentTime);
  } else if (TopLevel* top = Find(grabbing_.back())) {
    // The grab goes to the newest grabbing popup, and hiding that popup gives it back to the
    // previous one. With owner_events True, pointer events over our other windows still go to
    // those windows.
    XGrabPointer(display, top->xwindow, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                 GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
  }
  XFlush(display);
}

void X11Backend::TopLevelMoved(HWND window, const RECT& rect) {
  TopLevel* top = Find(window);
  if (!top || rect == top->rect) return;
  // From 0,0,100,100 to 10,0,110,100 the window is moved but not sized, so only XMoveWindow is
  // sent.
  bool moved = rect.left != top->rect.left || rect.top != top->rect.top;
  bool sized = Width(rect) != Width(top->rect) || Height(rect) != Height(top->rect);
  top->rect = rect;
  if (top->role.kind != WindowRole::Kind::kPopup) {
    // The hints are rewritten before the resize, so a fixed-size window's minimum and maximum
    // allow its new size.
    SetSizeHints(*connection_, top->xwindow, rect, top->role.fixed_size);
  }
  Display* display = connection_->display();
  if (moved && sized) {
    XMoveResizeWindow(display, top->xwindow, rect.left, rect.top, static_cast<unsigned>(Width(rect)),
                      static_cast<unsigned>(Height(rect)));
  } else if (moved) {
    XMoveWindow(display, top->xwindow, rect.left, rect.top);
  } else if (sized) {
    XResizeWindow(display, top->xwindow, static_cast<unsigned>(Width(rect)), static_cast<unsigned>(Height(rect)));
  }
}

void X11Backend::TopLevelTitle(HWND window, std::string_view title) {
  if (TopLevel* top = Find(window)) SetWindowTitle(*connection_, top->xwindow, title);
}

void X11Backend::TopLevelActivated(HWND window) { RequestFocus(window); }

void X11Backend::RequestFocus(HWND window) {
  TopLevel* top = Find(window);
  if (!top || top->role.kind == WindowRole::Kind::kPopup) return;
  if (!top->viewable) {
    // OnMapped calls back here once MapNotify arrives.
    pending_focus_ = window;
    return;
  }
  pending_focus_ = nullptr;
  Display* display = connection_->display();
  // FocusIn events the server generated before this request carry smaller serials, and OnFocusIn
  // ignores them.
  focus_request_serial_ = NextRequest(display);
  XSetInputFocus(display, top->xwindow, RevertToParent, CurrentTime);
  if (window_manager_) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = top->xwindow;
    event.xclient.message_type = connection_->atoms().net_active_window;
    event.xclient.format = 32;
    // The timestamp is the last input time, not CurrentTime, so the manager can weigh the request
    // against the user's actions.
    event.xclient.data.l[0] = 1;  // a request from the program itself
    event.xclient.data.l[1] = static_cast<long>(last_time_);
    XSendEvent(display, connection_->root(), False, SubstructureNotifyMask | SubstructureRedirectMask, &event);
  } else {
    Restack();
  }
  XFlush(display);
}

// Without a window manager the X stacking follows the window system's: topmost first.
void X11Backend::Restack() {
  std::vector<XWindow> order;
  for (HWND window : TopLevelWindows()) {
    if (TopLevel* top = Find(window); top && top->viewable) order.push_back(top->xwindow);
  }
  if (!order.empty()) {
    // The first window is raised to the top, and XRestackWindows then places each following window
    // just below its predecessor.
    XRaiseWindow(connection_->display(), order.front());
    XRestackWindows(connection_->display(), order.data(), static_cast<int>(order.size()));
  }
}

void X11Backend::Present(HWND window, cairo_surface_t* surface, const Region& dirty) {
  TopLevel* top = Find(window);
  // Unmapped windows are skipped; the Expose that follows mapping repaints them.
  if (!top || !top->viewable) return;
  presenter_.Put(top->xwindow, gc_, surface, dirty.Rects());
  XFlush(connection_->display());
}

void X11Backend::SetCursorShape(CursorShape shape) {
  // All windows share one shape, so a change redefines the cursor on each window.
  if (shape == cursor_shape_) return;
  cursor_shape_ = shape;
  Cursor cursor = cursors_.For(shape);
  for (auto& [handle, top] : windows_) XDefineCursor(connection_->display(), top.xwindow, cursor);
  XFlush(connection_->display());
}

void X11Backend::WarpPointer(POINT point) {
  XWarpPointer(connection_->display(), None, connection_->root(), 0, 0, 0, 0, point.x, point.y);
  XFlush(connection_->display());
}

// The latest input time stamps selection ownership and requests.
void X11Backend::SetClipboardText(std::string_view text) { clipboard_.SetText(text, last_time_); }

std::optional<std::string> X11Backend::ClipboardText() { return clipboard_.Text(last_time_); }

void X11Backend::WaitForEvents() {
  // Blocks only when no UI tasks are queued, so posted tasks are not held up by waiting for input.
  if (!HasUiTasks()) connection_->WaitForInput(-1);
  DispatchPendingEvents();
}

void X11Backend::DispatchPendingEvents() {
  Display* display = connection_->display();
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
    HandleEvent(event);
  }
  // Sends the requests made by the handlers above.
  XFlush(display);
}

void X11Backend::NoteTime(const XEvent& event) {
  // Only events that carry a server time update last_time_; other events leave it unchanged.
  switch (event.type) {
    case KeyPress:
    case KeyRelease: last_time_ = event.xkey.time; break;
    case ButtonPress:
    case ButtonRelease: last_time_ = event.xbutton.time; break;
    case MotionNotify: last_time_ = event.xmotion.time; break;
    case EnterNotify: last_time_ = event.xcrossing.time; break;
    case PropertyNotify: last_time_ = event.xproperty.time; break;
    default: break;
  }
}

void X11Backend::HandleEvent(XEvent& event) {
  NoteTime(event);
  // Selection events and shared-memory completions are consumed before the lookup below, which
  // only knows top-level windows.
  if (clipboard_.HandleEvent(event) || presenter_.HandleEvent(event)) return;
  if (event.type == MappingNotify) {
    XRefreshKeyboardMapping(&event.xmapping);
    return;
  }
  HWND window = HandleOf(event.xany.window);
  TopLevel* top = Find(window);
  if (!top) return;
  RECT rect;
  switch (event.type) {
    case Expose: OnExpose(window, event.xexpose); break;
    case ConfigureNotify: OnConfigure(window, *top); break;
    case MapNotify: OnMapped(window, true); break;
    case UnmapNotify: OnMapped(window, false); break;
    case FocusIn: OnFocusIn(window, event.xfocus); break;
    case ClientMessage: OnClientMessage(window, event.xclient); break;
    case KeyPress:
    case KeyRelease: InjectKeyEvent(event.xkey); break;
    case MotionNotify:
      SkipToLatestMove(connection_->display(), &event);
      // After coalescing, motion is injected like the other pointer events, with the window's
      // screen origin from GetWindowRect.
      [[fallthrough]];
    case EnterNotify:
    case ButtonPress:
    case ButtonRelease:
      GetWindowRect(window, &rect);
      InjectPointerEvent(event, {rect.left, rect.top});
      break;
    default: break;
  }
}

void X11Backend::OnExpose(HWND window, const XExposeEvent& event) {
  RECT rect{event.x, event.y, event.x + event.width, event.y + event.height};
  XWindow xwindow = XWindowOf(window);
  cairo_surface_t* surface = GetWindowSurface(window);
  // The presenter clips to the surface, and whatever lies beyond it is filled with the margin
  // colour.
  presenter_.Put(xwindow, gc_, surface, {&rect, 1});
  FillBeyondSurface(window, xwindow, BeyondSurface(rect, SurfaceWidth(surface), SurfaceHeight(surface)));
}

void X11Backend::FillBeyondSurface(HWND window, XWindow xwindow, const std::vector<RECT>& pieces) {
  if (pieces.empty()) return;
  const COLORREF colour = MarginColour(window);
  Display* display = connection_->display();
  // Converts a COLORREF to a 0xRRGGBB pixel, the same masks the presenter's images use:
  // RGB(0x12,0x34,0x56) becomes 0x123456.
  XSetForeground(display, gc_, (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour));
  for (const RECT& piece : pieces) {
    XFillRectangle(display, xwindow, gc_, piece.left, piece.top, static_cast<unsigned>(piece.right - piece.left),
                   static_cast<unsigned>(piece.bottom - piece.top));
  }
}

void X11Backend::OnMapped(HWND window, bool viewable) {
  // HandleEvent has already found this window, so Find cannot return null here.
  Find(window)->viewable = viewable;
  if (viewable && pending_focus_ == window) RequestFocus(window);
}

// A window manager places managed windows itself (and adds its frame): the window system learns where they are.
void X11Backend::OnConfigure(HWND window, TopLevel& top) {
  if (top.role.kind == WindowRole::Kind::kPopup) return;
  Display* display = connection_->display();
  XEvent later;
  // Queued configures for the same window are dropped, since only the current position is read
  // from the server.
  while (XCheckTypedWindowEvent(display, top.xwindow, ConfigureNotify, &later)) {
  }
  int x = 0, y = 0;
  XWindow child;
  // Translating 0,0 to root coordinates gives the window's position inside the manager's frame.
  if (!XTranslateCoordinates(display, top.xwindow, connection_->root(), 0, 0, &x, &y, &child)) return;
  if (x == top.rect.left && y == top.rect.top) return;
  // top.rect is updated before the task runs, so the SetWindowPos it makes reaches TopLevelMoved
  // with an equal rect and sends nothing back to the server.
  OffsetRect(&top.rect, x - top.rect.left, y - top.rect.top);
  PostUiTask([window, x, y] { FollowServerPosition(window, {x, y}); });
}

void X11Backend::OnFocusIn(HWND window, const XFocusChangeEvent& event) {
  // Focus changes caused by grabs, and pointer or inferior details, carry no change of the active
  // window.
  if (event.mode == NotifyGrab || event.mode == NotifyUngrab) return;
  if (event.detail == NotifyPointer || event.detail == NotifyInferior) return;
  // Focus changes older than our own last request are superseded by it.
  if (event.serial < focus_request_serial_) return;
  if (Find(window)->role.kind == WindowRole::Kind::kPopup) return;
  PostUiTask([window] { FollowUserFocus(window); });
}

void X11Backend::OnClientMessage(HWND window, const XClientMessageEvent& event) {
  const X11Atoms& atoms = connection_->atoms();
  if (event.message_type != atoms.wm_protocols) return;
  auto protocol = static_cast<Atom>(event.data.l[0]);
  if (protocol == atoms.wm_delete_window) {
    // A ping is answered by sending the same message back to the root, as EWMH prescribes.
    InjectCloseRequest(window);
  } else if (protocol == atoms.net_wm_ping) {
    XEvent reply;
    reply.xclient = event;
    reply.xclient.window = connection_->root();
    XSendEvent(connection_->display(), connection_->root(), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &reply);
  }
}
