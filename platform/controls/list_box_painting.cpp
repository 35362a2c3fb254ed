// Drawing of the list box: background from the colour request, visible rows only, the selection in highlight
// colours, the focus rectangle on the caret item.
#include "platform/controls/list_box_control.h"

namespace {

constexpr int kTextIndent = 2;

}  // namespace

std::vector<int> ListBoxControl::TabStopsInPixels() const {
  std::vector<int> stops;
  for (int units : tab_stops_) stops.push_back(units * metrics_.AveCharWidth() / 4);
  return stops;
}

void ListBoxControl::PaintItem(HDC dc, int index, const RECT& rect) {
  const ListItem item = model_.Item(index);
  COLORREF normal = GetTextColor(dc);
  if (item.selected) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  const int x = rect.left + kTextIndent;
  const auto length = static_cast<int>(item.text.size());
  if (style() & LBS_USETABSTOPS) {
    std::vector<int> stops = TabStopsInPixels();
    TabbedTextOut(dc, x, rect.top, item.text.data(), length, static_cast<int>(stops.size()),
                  stops.empty() ? nullptr : stops.data(), x);
  } else {
    TextOut(dc, x, rect.top, item.text.data(), length);
  }
  SetTextColor(dc, normal);
}

void ListBoxControl::Paint(HDC dc) {
  UpdateScrollBar();
  const RECT client = BeginTextPaint(dc, CTLCOLOR_LISTBOX);
  for (int index = top_; index < model_.Count(); ++index) {
    RECT rect = ItemRect(index);
    if (rect.top >= client.bottom) break;
    PaintItem(dc, index, rect);
  }
  if (focused_ && model_.Valid(caret_)) {
    RECT rect = ItemRect(caret_);
    DrawFocusRect(dc, &rect);
  }
}
