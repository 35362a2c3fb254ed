// Lines of an edit control's text: broken at CR LF and at a bare LF, and in a wrapping multi-line edit also
// at the last blank before the width runs out (or inside a word too long for a line). The text itself never
// changes. Widths come from the font's whole-pixel advances; tabs stop every 8 average character widths.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/controls/control_base.h"

struct EditLine {
  std::size_t start = 0;
  std::size_t end = 0;  // the break (CR LF, LF) or the wrap point is not part of the line
};

class EditLayout {
 public:
  // `wrap_width` <= 0 never wraps; a single-line edit is one line whatever the text holds.
  void Build(std::string_view text, const TextMetrics& metrics, bool multi_line, int wrap_width);

  const std::vector<EditLine>& lines() const { return lines_; }
  std::size_t LineCount() const { return lines_.size(); }
  // The line holding `position`: the later one where a wrapped line ends and the next begins.
  std::size_t LineOf(std::size_t position) const;
  // Pixels from the line's start to `position` (clamped to the line).
  int XOf(std::size_t line, std::size_t position) const;
  // The caret position on `line` nearest to `x` pixels from its start.
  std::size_t PositionAt(std::size_t line, int x) const;
  int LineWidth(std::size_t line) const { return XOf(line, lines_[line].end); }
  // The widest line (for horizontal scrolling).
  int MaxWidth() const;

 private:
  std::string_view text_;
  const TextMetrics* metrics_ = nullptr;
  std::vector<EditLine> lines_;
};
