// The body shared by the control wrappers: a class-library control class given its own font, background
// brush and colours, which it sets on the control's DC when the dialog passes on the control's colour request
// (BLDPrivateMessage code 2). The wrapper owns its font and the brush it made.
#pragma once

#include "framework/control_appearance.h"
#include "framework/private_message.h"
#include "platform/afx/wnd.h"

template <typename Base>
class CSimControl : public Base {
 public:
  int SetControlFont(int height, int width, int escapement, int orientation, int weight, int italic,
                     int underline, int strike_out, int char_set, int out_precision, int clip_precision,
                     int quality, int pitch_and_family, const char* face_name) {
    return appearance_.SetFont(this->m_hWnd, {height, width, escapement, orientation, weight, italic, underline,
                                              strike_out, char_set, out_precision, clip_precision, quality,
                                              pitch_and_family, face_name});
  }
  HBRUSH SetBackgroundBrush(COLORREF color) { return appearance_.SetBackgroundBrush(color); }
  int SetColors(int text_color_on, COLORREF text_color, int bk_color_on, COLORREF bk_color, int bk_mode) {
    return appearance_.SetColors(text_color_on, text_color, bk_color_on, bk_color, bk_mode);
  }

  // Answers the colour request with the brush (colours set on the DC); 0 for other codes and when this
  // wrapper was given neither a brush nor colours.
  LRESULT OnPrivateMessage(WPARAM code, LPARAM data) {
    if (code != kColorRequest) return 0;
    return reinterpret_cast<LRESULT>(appearance_.AnswerColorRequest(this->m_hWnd, reinterpret_cast<HDC>(data)));
  }

 protected:
  static const AFX_MSGMAP* GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {
        {0, 0, 0, 0, &PrivateMessageId, &AfxCallMessage<&CSimControl::OnPrivateMessage>},
        {0, 0, 0, 0, nullptr, nullptr},
    };
    static const AFX_MSGMAP map = {&Base::GetThisMessageMap, entries};
    return &map;
  }
  const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

 private:
  ControlAppearance appearance_;
};
