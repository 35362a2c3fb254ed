// The text of an edit control and its selection: editing on Windows-1252 bytes, where a CR LF pair is one
// line break the caret never splits. The caret is the moving end of the selection, the anchor the fixed one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class EditText {
 public:
  static constexpr std::size_t kDefaultLimit = 32767;

  const std::string& text() const { return text_; }
  std::size_t size() const { return text_.size(); }
  std::size_t caret() const { return caret_; }
  std::size_t anchor() const { return anchor_; }
  std::size_t selection_start() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t selection_end() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool has_selection() const { return caret_ != anchor_; }
  std::string SelectedText() const;

  std::size_t limit() const { return limit_; }
  // 0 lifts the limit. Text already longer stays.
  void set_limit(std::size_t limit);
  bool single_line() const { return single_line_; }
  void set_single_line(bool single_line) { single_line_ = single_line; }

  // Replaces everything (the limit does not apply); caret and anchor go to 0.
  void SetText(std::string_view text);
  // Both ends clamped to the text and moved off the middle of a CR LF pair.
  void Select(std::size_t anchor, std::size_t caret);
  // Moves the caret; `extend` keeps the anchor, else the selection collapses there.
  void MoveCaret(std::size_t position, bool extend);

  // Replaces the selection with `insert` (a single-line edit keeps only its first line), cut so the text
  // stays within the limit; the caret ends after it. False when the text did not change.
  bool ReplaceSelection(std::string_view insert);
  // The selection, or else the character before (Backspace) or after (Delete) the caret.
  bool DeleteBackward();
  bool DeleteForward();

  // Neighbouring caret positions: a CR LF pair is stepped over as one.
  std::size_t Previous(std::size_t position) const;
  std::size_t Next(std::size_t position) const;
  // Start of the word before / after `position` (words are runs of non-blanks).
  std::size_t WordLeft(std::size_t position) const;
  std::size_t WordRight(std::size_t position) const;

 private:
  std::size_t Snap(std::size_t position) const;

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::size_t limit_ = kDefaultLimit;
  bool single_line_ = true;
};
