#include "platform/controls/edit_text.h"

#include <algorithm>
#include <limits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string EditText::SelectedText() const {
  return text_.substr(selection_start(), selection_end() - selection_start());
}

void EditText::set_limit(std::size_t limit) {
  limit_ = limit == 0 ? std::numeric_limits<std::size_t>::max() : limit;
}

void EditText::SetText(std::string_view text) {
  text_.assign(text);
  caret_ = anchor_ = 0;
}

std::size_t EditText::Snap(std::size_t position) const {
  position = std::min(position, text_.size());
  if (position > 0 && position < text_.size() && text_[position - 1] == '\r' && text_[position] == '\n') {
    --position;
  }
  return position;
}

void EditText::Select(std::size_t anchor, std::size_t caret) {
  anchor_ = Snap(anchor);
  caret_ = Snap(caret);
}

void EditText::MoveCaret(std::size_t position, bool extend) {
  caret_ = Snap(position);
  if (!extend) anchor_ = caret_;
}

bool EditText::ReplaceSelection(std::string_view insert) {
  if (single_line_) insert = insert.substr(0, insert.find_first_of("\r\n"));
  const std::size_t start = selection_start();
  const std::size_t removed = selection_end() - start;
  const std::size_t kept = text_.size() - removed;
  const std::size_t room = limit_ > kept ? limit_ - kept : 0;
  if (insert.size() > room) {
    insert = insert.substr(0, room);
    // Never keep half a line break.
    if (!insert.empty() && insert.back() == '\r') insert.remove_suffix(1);
  }
  if (removed == 0 && insert.empty()) return false;
  text_.replace(start, removed, insert);
  caret_ = anchor_ = start + insert.size();
  return true;
}

bool EditText::DeleteBackward() {
  if (!has_selection()) {
    if (caret_ == 0) return false;
    anchor_ = Previous(caret_);
  }
  return ReplaceSelection({});
}

bool EditText::DeleteForward() {
  if (!has_selection()) {
    if (caret_ >= text_.size()) return false;
    anchor_ = Next(caret_);
  }
  return ReplaceSelection({});
}

std::size_t EditText::Previous(std::size_t position) const {
  if (position == 0) return 0;
  if (position >= 2 && text_.compare(position - 2, 2, "\r\n") == 0) return position - 2;
  return position - 1;
}

std::size_t EditText::Next(std::size_t position) const {
  if (position >= text_.size()) return text_.size();
  if (text_.compare(position, 2, "\r\n") == 0) return position + 2;
  return position + 1;
}

std::size_t EditText::WordLeft(std::size_t position) const {
  position = std::min(position, text_.size());
  while (position > 0 && IsBlank(text_[position - 1])) --position;
  while (position > 0 && !IsBlank(text_[position - 1])) --position;
  return position;
}

std::size_t EditText::WordRight(std::size_t position) const {
  const std::size_t size = text_.size();
  position = std::min(position, size);
  while (position < size && !IsBlank(text_[position])) ++position;
  while (position < size && IsBlank(text_[position])) ++position;
  return Snap(position);
}
