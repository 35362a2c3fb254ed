#include "platform/controls/edit_layout.h"

#include <algorithm>

namespace {

// Advance of the byte at x (tabs move to the next stop).
int Advance(const TextMetrics& metrics, char c, int x) {
  if (c == '\t') return metrics.NextTab(x) - x;
  return metrics.Width(static_cast<unsigned char>(c));
}

}  // namespace

void EditLayout::Build(std::string_view text, const TextMetrics& metrics, bool multi_line, int wrap_width) {
  text_ = text;
  metrics_ = &metrics;
  lines_.clear();
  if (!multi_line) {
    lines_.push_back({0, text.size()});
    return;
  }
  std::size_t start = 0;
  for (;;) {
    std::size_t brk = text.find('\n', start);
    std::size_t paragraph_end = brk == std::string_view::npos ? text.size() : brk;
    std::size_t visible_end = paragraph_end;
    if (brk != std::string_view::npos && visible_end > start && text[visible_end - 1] == '\r') --visible_end;
    // Wrap the paragraph start..visible_end.
    std::size_t line_start = start;
    if (wrap_width > 0) {
      int x = 0;
      std::size_t last_blank_end = std::string_view::npos;
      for (std::size_t i = line_start; i < visible_end; ++i) {
        int advance = Advance(metrics, text[i], x);
        if (x + advance > wrap_width && i > line_start && text[i] != ' ') {
          std::size_t cut = last_blank_end != std::string_view::npos ? last_blank_end : i;
          lines_.push_back({line_start, cut});
          line_start = cut;
          last_blank_end = std::string_view::npos;
          x = 0;
          i = line_start;
          advance = Advance(metrics, text[i], 0);
        }
        x += advance;
        if (text[i] == ' ' || text[i] == '\t') last_blank_end = i + 1;
      }
    }
    lines_.push_back({line_start, visible_end});
    if (brk == std::string_view::npos) break;
    start = brk + 1;
  }
}

std::size_t EditLayout::LineOf(std::size_t position) const {
  auto it = std::upper_bound(lines_.begin(), lines_.end(), position,
                             [](std::size_t value, const EditLine& line) { return value < line.start; });
  return it == lines_.begin() ? 0 : static_cast<std::size_t>(it - lines_.begin()) - 1;
}

int EditLayout::XOf(std::size_t line, std::size_t position) const {
  const EditLine& range = lines_[line];
  position = std::clamp(position, range.start, range.end);
  int x = 0;
  for (std::size_t i = range.start; i < position; ++i) x += Advance(*metrics_, text_[i], x);
  return x;
}

std::size_t EditLayout::PositionAt(std::size_t line, int x) const {
  const EditLine& range = lines_[line];
  int left = 0;
  for (std::size_t i = range.start; i < range.end; ++i) {
    int advance = Advance(*metrics_, text_[i], left);
    if (x < left + (advance + 1) / 2) return i;
    left += advance;
  }
  return range.end;
}

int EditLayout::MaxWidth() const {
  int widest = 0;
  for (std::size_t line = 0; line < lines_.size(); ++line) widest = std::max(widest, LineWidth(line));
  return widest;
}
