// Following a left-button press on a scroll bar: its own message loop with the mouse captured, until the
// button is released (or the capture is taken away). Arrows and page areas scroll once per press; dragging
// the thumb reports SB_THUMBTRACK positions, then SB_THUMBPOSITION; SB_ENDSCROLL ends every press.
#pragma once

#include "platform/controls/scroll_geometry.h"

class ScrollTarget {
 public:
  virtual ~ScrollTarget() = default;
  // The bar as it is now, in the client coordinates of the window holding the capture.
  virtual ScrollGeometry Layout() = 0;
  // SB_ code and, for the thumb codes, the position.
  virtual void Scroll(UINT code, int position) = 0;
};

// `press` in `window`'s client coordinates. Returns at once when the press is not on a part of the bar.
void TrackScrollBar(HWND window, POINT press, ScrollTarget& target);

// The SB_ code of a press on `part` (not the thumb).
UINT ScrollCodeFor(ScrollPart part);
// The position a scroll code leads to, from `state` and a line and a page in position units.
int ScrolledPosition(const ScrollState& state, UINT code, int thumb_position, int page);
