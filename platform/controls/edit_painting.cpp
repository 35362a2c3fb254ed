// Drawing of the edit control: background from the colour request, visible lines with tabs expanded, the
// selection in highlight colours, the caret as a one-pixel bar.
#include <algorithm>

#include "platform/controls/edit_control.h"

namespace {

// Draws text[from, to) starting at x, stepping over tabs; returns the x after it. `line_x` is the x where
// the line starts (tab stops count from there).
int DrawRun(HDC dc, const std::string& text, std::size_t from, std::size_t to, int x, int y, int line_x,
            const TextMetrics& metrics) {
  std::size_t run = from;
  for (std::size_t i = from; i <= to; ++i) {
    if (i < to && text[i] != '\t' && text[i] != '\r') continue;
    if (i > run) {
      TextOut(dc, x, y, text.data() + run, static_cast<int>(i - run));
      for (std::size_t k = run; k < i; ++k) x += metrics.Width(static_cast<unsigned char>(text[k]));
    }
    if (i < to && text[i] == '\t') x = line_x + metrics.NextTab(x - line_x);
    run = i + 1;
  }
  return x;
}

}  // namespace

void EditControl::PaintLine(HDC dc, std::size_t line, int x, int y, bool show_selection) {
  const EditLine& range = layout_.lines()[line];
  const std::string& text = text_.text();
  std::size_t select_from = std::clamp(text_.selection_start(), range.start, range.end);
  std::size_t select_to = std::clamp(text_.selection_end(), range.start, range.end);
  if (!show_selection || !text_.has_selection()) select_from = select_to = range.end;
  int cursor = DrawRun(dc, text, range.start, select_from, x, y, x, metrics_);
  if (select_to > select_from) {
    const int end = x + layout_.XOf(line, select_to);
    RECT highlight{cursor, y, end, y + metrics_.LineHeight()};
    FillRect(dc, &highlight, GetSysColorBrush(COLOR_HIGHLIGHT));
    const COLORREF normal = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    cursor = DrawRun(dc, text, select_from, select_to, cursor, y, x, metrics_);
    SetTextColor(dc, normal);
  }
  DrawRun(dc, text, select_to, range.end, cursor, y, x, metrics_);
}

void EditControl::Paint(HDC dc) {
  const bool enabled = IsWindowEnabled(window());
  const RECT client = BeginTextPaint(dc, (read_only() || !enabled) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT);
  RECT rect = TextRect();
  IntersectClipRect(dc, rect.left, client.top, rect.right, client.bottom);
  const bool show_selection = focused_ || (style() & ES_NOHIDESEL);
  const std::size_t last = std::min(layout_.LineCount(), first_line_ + static_cast<std::size_t>(VisibleLines()) + 1);
  for (std::size_t line = first_line_; line < last; ++line) {
    PaintLine(dc, line, rect.left - scroll_x_, LineTop(line), show_selection);
  }
  if (focused_) {
    POINT caret = CaretPoint();
    RECT bar{caret.x, caret.y, caret.x + 1, caret.y + metrics_.LineHeight()};
    FillRect(dc, &bar, GetSysColorBrush(COLOR_WINDOWTEXT));
  }
}
