// Keyboard and mouse input of the edit control.
#include <algorithm>

#include "platform/controls/edit_control.h"

void EditControl::OnKeyDown(UINT key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const std::size_t caret = text_.caret();
  const std::size_t line = layout_.LineOf(caret);
  const bool vertical = key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
  if (!vertical) desired_x_ = -1;
  switch (key) {
    case VK_LEFT:
      if (!shift && text_.has_selection()) {
        MoveCaret(text_.selection_start(), false);
      } else {
        MoveCaret(control ? text_.WordLeft(caret) : text_.Previous(caret), shift);
      }
      return;
    case VK_RIGHT:
      if (!shift && text_.has_selection()) {
        MoveCaret(text_.selection_end(), false);
      } else {
        MoveCaret(control ? text_.WordRight(caret) : text_.Next(caret), shift);
      }
      return;
    case VK_HOME:
      MoveCaret(control ? 0 : layout_.lines()[line].start, shift);
      return;
    case VK_END:
      MoveCaret(control ? text_.size() : layout_.lines()[line].end, shift);
      return;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
      if (!multi_line()) {
        if (key == VK_UP || key == VK_DOWN) MoveCaret(key == VK_UP ? text_.Previous(caret) : text_.Next(caret), shift);
        return;
      }
      if (desired_x_ < 0) desired_x_ = layout_.XOf(line, caret);
      const int step = (key == VK_UP || key == VK_DOWN) ? 1 : VisibleLines();
      const int direction = (key == VK_UP || key == VK_PRIOR) ? -1 : 1;
      const int target = std::clamp(static_cast<int>(line) + direction * step, 0,
                                    static_cast<int>(layout_.LineCount()) - 1);
      const int keep = desired_x_;
      MoveCaret(layout_.PositionAt(static_cast<std::size_t>(target), keep), shift);
      desired_x_ = keep;
      return;
    }
    case VK_DELETE:
      if (read_only()) return;
      if (shift) {
        if (Cut()) UserChanged();
      } else if (text_.DeleteForward()) {
        UserChanged();
      }
      return;
    case VK_INSERT:
      if (control) Copy();
      if (shift && Paste()) UserChanged();
      return;
    default: return;
  }
}

void EditControl::OnChar(unsigned char character) {
  switch (character) {
    case 0x03:  // Ctrl+C
      Copy();
      return;
    case 0x18:  // Ctrl+X
      if (Cut()) UserChanged();
      return;
    case 0x16:  // Ctrl+V
      if (Paste()) UserChanged();
      return;
    case '\b':
      if (!read_only() && text_.DeleteBackward()) UserChanged();
      return;
    case '\r':
    case '\n':
      if (multi_line() && InsertByUser("\r\n")) UserChanged();
      return;
    case '\t':
      if (multi_line() && InsertByUser("\t")) UserChanged();
      return;
    default:
      if (character < 0x20 || character == 0x7F) return;
      {
        const char typed = static_cast<char>(character);
        if (InsertByUser(std::string_view(&typed, 1))) UserChanged();
      }
      return;
  }
}

void EditControl::OnMouseDown(POINT point) {
  // The capture comes first, so a box raised by the focus change cancels the press.
  SetCapture(window());
  if (GetFocus() != window()) {
    SetFocus(window());
    if (!alive() || GetCapture() != window()) return;
  }
  desired_x_ = -1;
  MoveCaret(PositionAtPoint(point), GetKeyState(VK_SHIFT) < 0);
  selecting_ = true;
}

void EditControl::OnMouseMove(POINT point) {
  if (!selecting_ || GetCapture() != window()) return;
  const std::size_t position = PositionAtPoint(point);
  if (position != text_.caret()) MoveCaret(position, true);
}
