#include "framework/control_appearance.h"

#include "platform/core/api.h"
#include "platform/gdi/gdi.h"

namespace {

DWORD LowByte(int value) { return static_cast<DWORD>(value) & 0xFF; }

}  // namespace

ControlAppearance::~ControlAppearance() {
  if (font_) DeleteObject(font_);
  if (brush_owned_ && brush_) DeleteObject(brush_);
}

int ControlAppearance::SetFont(HWND control, const ControlFontSpec& spec) {
  HFONT font = CreateFont(spec.height, spec.width, spec.escapement, spec.orientation, spec.weight,
                          LowByte(spec.italic), LowByte(spec.underline), LowByte(spec.strike_out),
                          LowByte(spec.char_set), LowByte(spec.out_precision), LowByte(spec.clip_precision),
                          LowByte(spec.quality), LowByte(spec.pitch_and_family), spec.face_name);
  if (!font) return 0;
  if (!IsWindow(control)) {
    DeleteObject(font);
    return 0;
  }
  SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (font_) DeleteObject(font_);
  font_ = font;
  return 1;
}

HBRUSH ControlAppearance::SetBackgroundBrush(COLORREF color) {
  if (brush_owned_ && brush_) DeleteObject(brush_);
  brush_ = CreateSolidBrush(color);
  brush_owned_ = brush_ != nullptr;
  return brush_;
}

int ControlAppearance::SetColors(int text_color_on, COLORREF text_color, int bk_color_on, COLORREF bk_color,
                                 int bk_mode) {
  text_color_on_ = text_color_on != 0;
  text_color_ = text_color;
  bk_color_on_ = bk_color_on != 0;
  bk_color_ = bk_color;
  bk_mode_on_ = true;
  bk_mode_ = bk_mode;
  return 1;
}

HBRUSH ControlAppearance::AnswerColorRequest(HWND control, HDC dc) const {
  if (!brush_ && !text_color_on_ && !bk_color_on_ && !bk_mode_on_) return nullptr;
  HBRUSH brush = brush_;
  if (!brush) brush = reinterpret_cast<HBRUSH>(GetClassLongPtr(control, GCLP_HBRBACKGROUND));
  if (!brush) brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  if (text_color_on_) SetTextColor(dc, text_color_);
  if (bk_color_on_) SetBkColor(dc, bk_color_);
  if (bk_mode_on_) SetBkMode(dc, bk_mode_);
  return brush;
}
