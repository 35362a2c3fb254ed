#include "platform/controls/scroll_geometry.h"

#include <algorithm>

namespace {

constexpr int kMinimumThumb = 8;

// Along the bar: the leading coordinate and the length.
int Lead(const RECT& rect, bool vertical) { return vertical ? rect.top : rect.left; }
int Length(const RECT& rect, bool vertical) {
  return vertical ? rect.bottom - rect.top : rect.right - rect.left;
}
int Thickness(const RECT& rect, bool vertical) {
  return vertical ? rect.right - rect.left : rect.bottom - rect.top;
}
// The piece of `bar` from `from` to `to` along it.
RECT Slice(const RECT& bar, bool vertical, int from, int to) {
  return vertical ? RECT{bar.left, from, bar.right, to} : RECT{from, bar.top, to, bar.bottom};
}

}  // namespace

int ScrollState::MaxPosition() const {
  if (page == 0) return std::max(min, max);
  return std::max(min, max - static_cast<int>(page) + 1);
}

int ScrollState::Clamp(int position) const { return std::clamp(position, min, MaxPosition()); }

void ScrollState::Set(const SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) {
    min = info.nMin;
    max = std::max(info.nMin, info.nMax);
  }
  if (info.fMask & SIF_PAGE) {
    page = std::min(info.nPage, static_cast<UINT>(max - min + 1));
  }
  if (info.fMask & SIF_POS) pos = info.nPos;
  pos = Clamp(pos);
}

void ScrollState::Get(SCROLLINFO* info) const {
  if (info->fMask & SIF_RANGE) {
    info->nMin = min;
    info->nMax = max;
  }
  if (info->fMask & SIF_PAGE) info->nPage = page;
  if (info->fMask & SIF_POS) info->nPos = pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = pos;
}

int ScrollGeometry::TrackLength() const {
  int arrow = Length(line_up, vertical);
  return std::max(0, Length(bar, vertical) - 2 * arrow);
}

int ScrollGeometry::ThumbLength() const { return IsRectEmpty(&thumb) ? 0 : Length(thumb, vertical); }

int ScrollGeometry::ThumbOffset() const {
  return IsRectEmpty(&thumb) ? 0 : Lead(thumb, vertical) - Lead(line_up, vertical) - Length(line_up, vertical);
}

int ScrollGeometry::PositionForThumb(int offset) const {
  int room = TrackLength() - ThumbLength();
  int span = state.MaxPosition() - state.min;
  if (room <= 0 || span <= 0) return state.min;
  offset = std::clamp(offset, 0, room);
  return state.min + (offset * span + room / 2) / room;
}

ScrollPart ScrollGeometry::HitTest(POINT point) const {
  if (!PtInRect(&bar, point)) return ScrollPart::kNone;
  if (PtInRect(&line_up, point)) return ScrollPart::kLineUp;
  if (PtInRect(&line_down, point)) return ScrollPart::kLineDown;
  if (IsRectEmpty(&thumb)) return ScrollPart::kNone;
  if (PtInRect(&thumb, point)) return ScrollPart::kThumb;
  int along = vertical ? point.y : point.x;
  return along < Lead(thumb, vertical) ? ScrollPart::kPageUp : ScrollPart::kPageDown;
}

ScrollGeometry LayoutScrollBar(const RECT& bar, bool vertical, const ScrollState& state) {
  ScrollGeometry geometry;
  geometry.bar = bar;
  geometry.vertical = vertical;
  geometry.state = state;
  const int lead = Lead(bar, vertical);
  const int length = Length(bar, vertical);
  const int arrow = std::min(Thickness(bar, vertical), length / 2);
  geometry.line_up = Slice(bar, vertical, lead, lead + arrow);
  geometry.line_down = Slice(bar, vertical, lead + length - arrow, lead + length);
  const int track = length - 2 * arrow;
  if (!state.Scrollable() || track < kMinimumThumb) return geometry;
  int thumb = arrow;
  if (state.page > 0) {
    const long long range = static_cast<long long>(state.max) - state.min + 1;
    thumb = static_cast<int>(track * static_cast<long long>(state.page) / range);
  }
  thumb = std::clamp(thumb, kMinimumThumb, track);
  const int span = state.MaxPosition() - state.min;
  const int offset = static_cast<int>(static_cast<long long>(track - thumb) * (state.pos - state.min) / span);
  const int start = lead + arrow + offset;
  geometry.thumb = Slice(bar, vertical, start, start + thumb);
  return geometry;
}
