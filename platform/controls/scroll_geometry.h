// A scroll bar's range and position, and where its arrows, page areas and thumb lie in a rectangle.
#pragma once

#include "platform/controls/control_messages.h"
#include "platform/core/window_state.h"

struct ScrollState {
  int min = 0;
  int max = 0;
  UINT page = 0;
  int pos = 0;

  // The largest position: with a page, the last full page starts there.
  int MaxPosition() const;
  bool Scrollable() const { return MaxPosition() > min; }
  int Clamp(int position) const;
  // Applies the fields `info.fMask` names; the position is clamped afterwards.
  void Set(const SCROLLINFO& info);
  void Get(SCROLLINFO* info) const;
};

enum class ScrollPart { kNone, kLineUp, kPageUp, kThumb, kPageDown, kLineDown };

struct ScrollGeometry {
  RECT bar;
  bool vertical = true;
  ScrollState state;
  RECT line_up;
  RECT line_down;
  RECT thumb;  // empty when the bar cannot scroll

  ScrollPart HitTest(POINT point) const;
  // The position that puts the thumb's leading edge `offset` pixels into the track.
  int PositionForThumb(int offset) const;
  // Where the thumb's leading edge lies in the track, in pixels.
  int ThumbOffset() const;
  int TrackLength() const;
  int ThumbLength() const;
};

ScrollGeometry LayoutScrollBar(const RECT& bar, bool vertical, const ScrollState& state);
