// What the edit, list box, combo box and scroll bar controls share: a C++ object per window (kept in the
// window's first extra slot, freed after WM_NCDESTROY once no handler of it is running), the font, colour
// requests and notifications to the parent.
#pragma once

#include "platform/controls/control_messages.h"
#include "platform/core/api.h"
#include "platform/gdi/gdi.h"

// The edit part of a combo box offers its keys to the combo box first (wParam key, lParam 1 with Alt); a
// non-zero answer means the combo box took the key.
constexpr UINT kPartKeyMessage = 0x015F;

class ControlBase {
 public:
  explicit ControlBase(HWND window) : window_(window) {}
  virtual ~ControlBase() = default;
  ControlBase(const ControlBase&) = delete;
  ControlBase& operator=(const ControlBase&) = delete;

  virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  HWND window() const { return window_; }
  // False once the window was destroyed (during a notification, say): the handler must return at once.
  bool alive() const { return alive_; }
  // Colour requests and notifications go to `owner` instead of the parent (the parts of a combo box).
  void set_owner_control(HWND owner) { owner_control_ = owner; }

  // The object of a window of one of these classes, or null.
  static ControlBase* Of(HWND window);
  static LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  HWND NotifyTarget() const;
  bool has_owner_control() const { return owner_control_ != nullptr; }
  DWORD style() const { return static_cast<DWORD>(GetWindowLong(window_, GWL_STYLE)); }
  int id() const { return GetDlgCtrlID(window_); }
  // WM_COMMAND(MAKEWPARAM(id, code), window) to the parent; false when this control died meanwhile.
  bool Notify(UINT code);
  // Asks the parent for the colours of `kind` (CTLCOLOR_); leaves them on `dc` and returns the brush.
  HBRUSH PrepareColors(HDC dc, UINT kind);
  HFONT font() const;
  // WM_SETFONT and WM_GETFONT; true when `message` was one of them.
  bool HandleFontMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual void FontChanged() {}
  // WM_PAINT (Paint on the paint DC) and WM_ERASEBKGND (nothing: Paint covers the window); true when
  // `message` was one of them.
  bool HandlePaintMessage(UINT message, LRESULT* result);
  // HandleFontMessage, then HandlePaintMessage.
  bool HandleFontOrPaintMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual void Paint(HDC dc) = 0;
  // The start of a text control's Paint: fills the client area with the brush for `kind`, grey text when
  // disabled, the font, transparent text. Returns the client rectangle.
  RECT BeginTextPaint(HDC dc, UINT kind);

 private:
  HWND window_;
  HWND owner_control_ = nullptr;
  HFONT font_ = nullptr;
  int depth_ = 0;
  bool alive_ = true;
};

// The window procedure of a control class whose object is `Control`, made at WM_NCCREATE from the
// CREATESTRUCT.
template <typename Control>
LRESULT ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE && !ControlBase::Of(window)) {
    auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    ControlBase* control = new Control(window, *create);
    SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(control));
  }
  return ControlBase::Dispatch(window, message, wParam, lParam);
}

// Text widths of one font, measured once: whole-pixel advances per byte, tabs at stops every 8 average
// character widths.
class TextMetrics {
 public:
  void Measure(HDC dc);
  int Width(unsigned char byte) const { return widths_[byte]; }
  int LineHeight() const { return line_height_; }
  int TabWidth() const { return tab_width_; }
  int AveCharWidth() const { return ave_char_width_; }
  // The x where a tab at `x` (measured from the text's start) moves to.
  int NextTab(int x) const { return tab_width_ > 0 ? (x / tab_width_ + 1) * tab_width_ : x; }

 private:
  int widths_[256] = {};
  int line_height_ = 16;
  int tab_width_ = 64;
  int ave_char_width_ = 8;
};
