// What a control wrapper gives its control: an owned font, a background brush and the colours it sets on the
// control's DC when the dialog asks for the control's colours.
#pragma once

#include "platform/types.h"

// The attributes of CreateFont; the eight byte-sized ones are cut to their low 8 bits.
struct ControlFontSpec {
  int height = 0;
  int width = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 0;
  int italic = 0;
  int underline = 0;
  int strike_out = 0;
  int char_set = 0;
  int out_precision = 0;
  int clip_precision = 0;
  int quality = 0;
  int pitch_and_family = 0;
  const char* face_name = nullptr;
};

class ControlAppearance {
 public:
  ControlAppearance() = default;
  // Deletes the font, and the brush when it made it.
  ~ControlAppearance();
  ControlAppearance(const ControlAppearance&) = delete;
  ControlAppearance& operator=(const ControlAppearance&) = delete;

  // 1 when `control` now draws with the new font; 0 (previous font kept) when the font cannot be made or
  // there is no control window.
  int SetFont(HWND control, const ControlFontSpec& spec);
  // A new solid brush of the colour, replacing (and deleting) the one made before.
  HBRUSH SetBackgroundBrush(COLORREF color);
  // The background mode is applied from now on whatever the flags say. Returns 1.
  int SetColors(int text_color_on, COLORREF text_color, int bk_color_on, COLORREF bk_color, int bk_mode);
  // The colour request: sets the colours that are on and answers the brush (this one's, else the window
  // class's, else white); null when neither a brush nor any colour was given.
  HBRUSH AnswerColorRequest(HWND control, HDC dc) const;

  HFONT font() const { return font_; }
  HBRUSH background_brush() const { return brush_; }

 private:
  HFONT font_ = nullptr;
  HBRUSH brush_ = nullptr;
  bool brush_owned_ = false;
  bool text_color_on_ = false;
  bool bk_color_on_ = false;
  bool bk_mode_on_ = false;
  COLORREF text_color_ = 0;
  COLORREF bk_color_ = 0;
  int bk_mode_ = 0;
};
