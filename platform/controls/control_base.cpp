#include "platform/controls/control_base.h"

#include "platform/controls/sibling_labels.h"

ControlBase* ControlBase::Of(HWND window) {
  return reinterpret_cast<ControlBase*>(GetWindowLongPtr(window, 0));
}

LRESULT ControlBase::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlBase* control = Of(window);
  if (!control || !control->alive_) return DefWindowProc(window, message, wParam, lParam);
  ++control->depth_;
  LRESULT result = control->Handle(message, wParam, lParam);
  --control->depth_;
  if (message == WM_NCDESTROY) {
    control->alive_ = false;
    SetWindowLongPtr(window, 0, 0);
  }
  if (!control->alive_ && control->depth_ == 0) delete control;
  return result;
}

HWND ControlBase::NotifyTarget() const { return owner_control_ ? owner_control_ : GetParent(window_); }

bool ControlBase::Notify(UINT code) {
  HWND target = NotifyTarget();
  if (target) {
    SendMessage(target, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id()), static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(window_));
  }
  return alive_;
}

HBRUSH ControlBase::PrepareColors(HDC dc, UINT kind) {
  UINT message = WM_CTLCOLORMSGBOX + kind;
  LRESULT answer = 0;
  if (HWND target = NotifyTarget()) {
    answer = SendMessage(target, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window_));
  }
  if (!answer) {
    answer = DefWindowProc(window_, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window_));
  }
  return ResolveBrush(reinterpret_cast<HBRUSH>(answer));
}

HFONT ControlBase::font() const {
  return font_ ? font_ : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

bool ControlBase::HandleFontMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_GETFONT) {
    *result = reinterpret_cast<LRESULT>(font_);
    return true;
  }
  if (message != WM_SETFONT) return false;
  font_ = reinterpret_cast<HFONT>(wParam);
  FontChanged();
  if (LOWORD(static_cast<std::uintptr_t>(lParam))) InvalidateRect(window_, nullptr, TRUE);
  *result = 0;
  return true;
}

bool ControlBase::HandlePaintMessage(UINT message, LRESULT* result) {
  if (message == WM_ERASEBKGND) {
    *result = 1;
    return true;
  }
  if (message != WM_PAINT) return false;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  ExcludeSiblingLabels(window_, dc);
  Paint(dc);
  EndPaint(window_, &paint);
  *result = 0;
  return true;
}

bool ControlBase::HandleFontOrPaintMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return HandleFontMessage(message, wParam, lParam, result) || HandlePaintMessage(message, result);
}

RECT ControlBase::BeginTextPaint(HDC dc, UINT kind) {
  const bool enabled = IsWindowEnabled(window_);
  HBRUSH brush = PrepareColors(dc, kind);
  RECT client;
  GetClientRect(window_, &client);
  FillRect(dc, &client, brush);
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SelectObject(dc, font());
  SetBkMode(dc, TRANSPARENT);
  return client;
}

void TextMetrics::Measure(HDC dc) {
  GetCharWidth32(dc, 0, 255, widths_);
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  line_height_ = metrics.tmHeight > 0 ? metrics.tmHeight : 16;
  ave_char_width_ = metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 8;
  tab_width_ = 8 * ave_char_width_;
  // Control characters are never drawn: no advance.
  for (int byte = 0; byte < 32; ++byte) widths_[byte] = 0;
}
