// The "ScrollBar" control: a stand-alone bar (SBS_VERT or SBS_HORZ) that reports presses to its parent with
// WM_VSCROLL or WM_HSCROLL (its own handle in lParam); the parent moves it with SBM_SETPOS.
#pragma once

#include "platform/controls/control_base.h"
#include "platform/controls/scroll_tracking.h"

class ScrollBarControl : public ControlBase, private ScrollTarget {
 public:
  ScrollBarControl(HWND window, const CREATESTRUCT& create);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool vertical() const { return style() & SBS_VERT; }
  void Redraw(BOOL redraw);
  void Paint(HDC dc) override;

  ScrollGeometry Layout() override;
  void Scroll(UINT code, int position) override;

  ScrollState state_;
};

LRESULT ScrollBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
