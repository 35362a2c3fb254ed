#include "platform/dialogs/message_box_layout.h"

#include <algorithm>

#include "platform/core/messages.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/system_texts.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kMaxTextWidth = 460;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

struct ButtonSet {
  UINT type;
  std::vector<MessageBoxButton> buttons;
};

const std::vector<ButtonSet>& ButtonSets() {
  static const std::vector<ButtonSet> sets = {
      {MB_OK, {{IDOK, "OK"}}},
      {MB_OKCANCEL, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}},
      {MB_ABORTRETRYIGNORE, {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}}},
      {MB_YESNOCANCEL, {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}}},
      {MB_YESNO, {{IDYES, "Yes"}, {IDNO, "No"}}},
      {MB_RETRYCANCEL, {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}}},
  };
  return sets;
}

SIZE MeasureText(const std::string& text, HFONT font) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return {};
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  RECT rect{0, 0, kMaxTextWidth, 0};
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rect,
           DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  if (old) SelectObject(dc, old);
  DeleteDC(dc);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

std::vector<MessageBoxButton> MessageBoxButtons(UINT flags) {
  UINT type = flags & MB_TYPEMASK;
  std::vector<MessageBoxButton> buttons = ButtonSets().front().buttons;
  for (const ButtonSet& set : ButtonSets()) {
    if (set.type == type) buttons = set.buttons;
  }
  for (MessageBoxButton& button : buttons) button.label = SystemText(button.label);
  return buttons;
}

int MessageBoxDefaultResult(UINT flags) {
  std::vector<MessageBoxButton> buttons = MessageBoxButtons(flags);
  std::size_t index = (flags & MB_DEFMASK) >> 8;
  return buttons[index < buttons.size() ? index : 0].result;
}

int MessageBoxCancelResult(UINT flags) {
  std::vector<MessageBoxButton> buttons = MessageBoxButtons(flags);
  for (const MessageBoxButton& button : buttons) {
    if (button.result == IDCANCEL) return IDCANCEL;
  }
  return buttons.size() == 1 && buttons.front().result == IDOK ? IDOK : 0;
}

MessageBoxLayout LayOutMessageBox(const std::string& text, bool has_icon, std::size_t button_count, HFONT font) {
  MessageBoxLayout layout;
  SIZE measured = MeasureText(text, font);
  int text_left = kMargin + (has_icon ? kIconSize + kMargin : 0);
  int top = kMargin;
  int text_top = top;
  if (has_icon) {
    layout.icon = {kMargin, top, kMargin + kIconSize, top + kIconSize};
    text_top = top + std::max(0, (kIconSize - measured.cy) / 2);
  }
  layout.text = {text_left, text_top, text_left + measured.cx, text_top + measured.cy};
  int count = static_cast<int>(button_count);
  int row_width = count * kButtonWidth + std::max(0, count - 1) * kButtonGap;
  int width = std::max<int>(layout.text.right + kMargin, row_width + 2 * kMargin);
  int row_top = std::max<int>(layout.text.bottom, layout.icon.bottom) + kMargin;
  int x = (width - row_width) / 2;
  for (int i = 0; i < count; ++i, x += kButtonWidth + kButtonGap) {
    layout.buttons.push_back({x, row_top, x + kButtonWidth, row_top + kButtonHeight});
  }
  layout.client = {width, row_top + kButtonHeight + kMargin};
  return layout;
}
