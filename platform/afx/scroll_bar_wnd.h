// CScrollBar: the class-library object of a "ScrollBar" control.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/controls/text_controls.h"

class CScrollBar : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  using CWnd::Create;

  // Position is read and set by message; SetScrollPos returns the control's previous position.
  int GetScrollPos() const { return static_cast<int>(SendMessage(SBM_GETPOS)); }
  int SetScrollPos(int position, BOOL redraw = TRUE) {
    return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(position), redraw));
  }
  // The control writes the limits through the two pointers passed in wParam and lParam.
  void GetScrollRange(int* min, int* max) const {
    SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(min), reinterpret_cast<LPARAM>(max));
  }
  void SetScrollRange(int min, int max, BOOL redraw = TRUE) {
    // redraw picks SBM_SETRANGEREDRAW, which also repaints the bar, over SBM_SETRANGE.
    SendMessage(redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(min), max);
  }
  BOOL SetScrollInfo(SCROLLINFO* info, BOOL redraw = TRUE) {
    // Returns TRUE whatever the message returns.
    SendMessage(SBM_SETSCROLLINFO, static_cast<WPARAM>(redraw), reinterpret_cast<LPARAM>(info));
    return TRUE;
  }
  BOOL GetScrollInfo(SCROLLINFO* info, UINT mask = SIF_ALL) const;
};
