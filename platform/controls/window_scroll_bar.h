// The vertical scroll bar of a control with WS_VSCROLL: drawn in the non-client strip right of the client area
// (the window system reserves it), pressed through WM_NCLBUTTONDOWN with HTVSCROLL. The control owns the
// range and position; this draws and tracks them.
#pragma once

#include "platform/controls/scroll_tracking.h"

class WindowScrollBar {
 public:
  explicit WindowScrollBar(HWND window) : window_(window) {}

  const ScrollState& state() const { return state_; }
  // Changes the range, page and position; redraws the bar when anything changed.
  void Set(const ScrollState& state);
  // The bar in client coordinates (right of the client area); empty without WS_VSCROLL.
  RECT BarRect() const;
  ScrollGeometry Layout() const { return LayoutScrollBar(BarRect(), true, state_); }
  // Draws the bar into the window's non-client area (after the frame's own WM_NCPAINT).
  void Paint() const;
  // WM_NCLBUTTONDOWN at a screen point: tracks the press, reporting to `target`.
  void Press(POINT screen_point, ScrollTarget& target) const;

 private:
  HWND window_;
  ScrollState state_;
};
