// The connection to the X display: the atoms the backend speaks, the 24-bit colour visual windows show their
// surfaces with, and the wake-up of the UI thread's wait by other threads.
#pragma once

#include <memory>
#include <string>

#include "platform/x11/xlib.h"

struct X11Atoms {
  Atom wm_protocols, wm_delete_window, wm_state, net_wm_ping, net_wm_pid, net_wm_name, net_wm_icon_name, utf8_string,
      net_wm_icon, net_wm_window_type, net_wm_window_type_normal, net_wm_window_type_dialog,
      net_wm_window_type_popup_menu, net_wm_window_type_dropdown_menu, net_wm_state, net_wm_state_above,
      net_active_window, net_supporting_wm_check, motif_wm_hints, clipboard, targets, text, incr,
      selection_property;
};

class X11Connection {
 public:
  // Null with `error` set when the display cannot be opened or offers no 24-bit true-colour visual.
  static std::unique_ptr<X11Connection> Open(const char* display_name, std::string* error);
  ~X11Connection();
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  Display* display() const { return display_; }
  int screen() const { return screen_; }
  XWindow root() const { return root_; }
  Visual* visual() const { return visual_; }
  Colormap colormap() const { return colormap_; }
  int depth() const { return 24; }
  const X11Atoms& atoms() const { return atoms_; }

  // Blocks until X events are queued, a wake-up came or `timeout_ms` passed (negative: no limit). True when
  // events are queued.
  bool WaitForInput(int timeout_ms);
  // Any thread: ends the wait in progress, or the next one.
  static void Wake();

 private:
  X11Connection() = default;
  bool Init(const char* display_name, std::string* error);

  Display* display_ = nullptr;
  int screen_ = 0;
  XWindow root_ = 0;
  Visual* visual_ = nullptr;
  Colormap colormap_ = 0;
  bool own_colormap_ = false;
  X11Atoms atoms_{};
};
