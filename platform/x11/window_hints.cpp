/*
 * Writes the properties a window manager reads from a top-level window: title, size hints,
 * protocols, class, type, decorations, stacking, owner and icon. Every write uses PropModeReplace,
 * so calling again with new values overwrites the old ones.
 */
#include "platform/x11/window_hints.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "base/cp1252.h"
#include "platform/x11/clipboard_text.h"

namespace {

void SetUtf8Property(const X11Connection& connection, XWindow window, Atom property, const std::string& text) {
  // Format 8 with the byte count as the element count, typed UTF8_STRING from the connection's
  // atoms.
  XChangeProperty(connection.display(), window, property, connection.atoms().utf8_string, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

void SetAtomProperty(const X11Connection& connection, XWindow window, Atom property, Atom value) {
  // Format 32 with one element: Xlib takes 32-bit property data from long-sized slots, which an
  // Atom fills.
  XChangeProperty(connection.display(), window, property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&value), 1);
}

}  // namespace

void SetWindowTitle(const X11Connection& connection, XWindow window, std::string_view title) {
  // Both forms come from the same Windows-1252 title, and the icon name receives the UTF-8 form as
  // well.
  std::string utf8 = Cp1252ToUtf8(title);
  std::string latin1 = ClipboardLatin1(title);
  const X11Atoms& atoms = connection.atoms();
  SetUtf8Property(connection, window, atoms.net_wm_name, utf8);
  SetUtf8Property(connection, window, atoms.net_wm_icon_name, utf8);
  XChangeProperty(connection.display(), window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
}

void SetSizeHints(const X11Connection& connection, XWindow window, const RECT& rect, bool fixed_size) {
  XSizeHints* hints = XAllocSizeHints();
  if (!hints) return;
  // A zero-size or inverted rect still yields a 1x1 hint: left 10 and right 10 give width 1.
  int width = std::max(1, static_cast<int>(rect.right - rect.left));
  int height = std::max(1, static_cast<int>(rect.bottom - rect.top));
  // USPosition with PPosition asks the manager to keep rect.left and rect.top rather than place
  // the window itself.
  hints->flags = USPosition | PPosition | PSize;
  hints->x = rect.left;
  hints->y = rect.top;
  hints->width = width;
  hints->height = height;
  if (fixed_size) {
    // Equal minimum and maximum forbid resizing; without them the window manager may size the
    // window freely.
    hints->flags |= PMinSize | PMaxSize;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
  }
  XSetWMNormalHints(connection.display(), window, hints);
  XFree(hints);
}

void SetManagedWindowHints(const X11Connection& connection, XWindow window, const WindowRole& role, DWORD style,
                           XWindow transient_for) {
  Display* display = connection.display();
  const X11Atoms& atoms = connection.atoms();
  Atom protocols[] = {atoms.wm_delete_window, atoms.net_wm_ping};
  // The backend's OnClientMessage answers both of these protocols.
  XSetWMProtocols(display, window, protocols, 2);

  XClassHint class_hint{const_cast<char*>("trebin"), const_cast<char*>("Trebin")};
  XSetClassHint(display, window, &class_hint);
  XWMHints wm_hints{};
  wm_hints.flags = InputHint | StateHint;
  wm_hints.input = True;
  wm_hints.initial_state = NormalState;
  XSetWMHints(display, window, &wm_hints);
  // Format-32 data is read from longs, so the pid is widened to long before being written.
  long pid = getpid();
  XChangeProperty(display, window, atoms.net_wm_pid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&pid), 1);

  bool dialog = role.kind == WindowRole::Kind::kDialog;
  SetAtomProperty(connection, window, atoms.net_wm_window_type,
                  dialog ? atoms.net_wm_window_type_dialog : atoms.net_wm_window_type_normal);
  MotifHints motif = MotifHintsFor(style);
  // Five long-sized elements, matching MotifHints' five fields in order.
  XChangeProperty(display, window, atoms.motif_wm_hints, atoms.motif_wm_hints, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&motif), 5);
  // Written before the window is mapped, where the manager takes it as the starting state.
  if (role.topmost) SetAtomProperty(connection, window, atoms.net_wm_state, atoms.net_wm_state_above);
  // A transient_for of 0, as XWindowOf returns for an owner without an X window, sets no hint.
  if (transient_for) XSetTransientForHint(display, window, transient_for);
}

void SetWindowIcon(const X11Connection& connection, XWindow window, const std::vector<unsigned long>& icon) {
  // An icon that failed to load leaves the property unset.
  if (icon.empty()) return;
  XChangeProperty(connection.display(), window, connection.atoms().net_wm_icon, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
}
