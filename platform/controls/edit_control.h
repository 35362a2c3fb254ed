// The "Edit" control: single-line (scrolling sideways with ES_AUTOHSCROLL, else typing stops at the visible
// width) or multi-line (lines broken at CR LF and LF, word wrap unless ES_AUTOHSCROLL, vertical scrolling),
// optionally read-only; caret and selection by mouse and keys; the clipboard; EN_ notifications.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls/control_base.h"
#include "platform/controls/edit_layout.h"
#include "platform/controls/edit_text.h"
#include "platform/controls/window_scroll_bar.h"

class EditControl : public ControlBase, private ScrollTarget {
 public:
  EditControl(HWND window, const CREATESTRUCT& create);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool multi_line() const { return style() & ES_MULTILINE; }
  bool read_only() const { return style() & ES_READONLY; }
  bool wraps() const { return multi_line() && !(style() & ES_AUTOHSCROLL); }
  bool scrolls_sideways() const { return style() & ES_AUTOHSCROLL; }

  // Geometry.
  RECT TextRect() const;
  int VisibleLines() const;
  int LineTop(std::size_t line) const;
  POINT CaretPoint() const;  // client coordinates of the caret's top
  std::size_t PositionAtPoint(POINT point) const;

  // State changes.
  void FontChanged() override;
  void Relayout();
  void UpdateScrollBar();
  void ScrollToCaret();
  void ScrollLines(int lines);
  // After a user edit: layout, view, EN_CHANGE. False when the control died meanwhile.
  bool UserChanged();
  bool SetText(std::string_view text);
  // Typing, pasting: false when nothing changed (read-only, limit, no room).
  bool InsertByUser(std::string_view text);
  bool Fits(const std::string& text) const;
  void MoveCaret(std::size_t position, bool extend);

  // Input.
  void OnKeyDown(UINT key);
  void OnChar(unsigned char character);
  void OnMouseDown(POINT point);
  void OnMouseMove(POINT point);
  void Copy() const;
  bool Cut();
  bool Paste();
  LRESULT DialogCode(const MSG* msg) const;

  void Paint(HDC dc) override;
  void PaintLine(HDC dc, std::size_t line, int x, int y, bool show_selection);

  // Edit messages.
  LRESULT HandleEditMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // ScrollTarget: the vertical bar of a multi-line edit.
  ScrollGeometry Layout() override { return vbar_.Layout(); }
  void Scroll(UINT code, int position) override;

  EditText text_;
  EditLayout layout_;
  TextMetrics metrics_;
  WindowScrollBar vbar_;
  std::size_t first_line_ = 0;
  int scroll_x_ = 0;
  int desired_x_ = -1;  // kept over consecutive Up/Down moves
  bool focused_ = false;
  bool modified_ = false;
  bool selecting_ = false;
};

LRESULT EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
