#include "ptable/superscript_labels.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/afx/gdi_objects.h"
#include "platform/afx/paint_dc.h"

namespace {

// A radio's caption starts after its circle (13 pixels) and the gap to the text (4 pixels).
constexpr int kRadioTextOffset = 17;

struct WordSpan {
  std::size_t begin;
  std::size_t end;
};

std::optional<WordSpan> FindWord(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    const bool starts = at == 0 || text[at - 1] == ' ';
    const bool ends = end == text.size() || text[end] == ' ';
    if (starts && ends) return WordSpan{at, end};
  }
  return std::nullopt;
}

int TextWidth(CWnd& window, std::string_view text) {
  CClientDC dc(&window);
  CFont* previous = dc.SelectObject(window.GetFont());
  const int width = dc.GetTextExtent(text).cx;
  if (previous) dc.SelectObject(previous);
  return width;
}

CRect RectInParent(CWnd& dialog, CWnd& control) {
  CRect rect;
  control.GetWindowRect(&rect);
  dialog.ScreenToClient(&rect);
  return rect;
}

}  // namespace

void PlaceSuperscriptLabels(CWnd& dialog, std::span<const SuperscriptLabel> labels) {
  for (const SuperscriptLabel& placement : labels) {
    CWnd* radio = dialog.GetDlgItem(placement.radioId);
    CWnd* label = dialog.GetDlgItem(placement.labelId);
    if (!radio || !label) continue;
    const std::string caption = radio->GetWindowText();
    const auto word = FindWord(caption, placement.word);
    if (!word) continue;
    const int labelWidth = TextWidth(*label, label->GetWindowText()) + 1;
    const int textLeft = RectInParent(dialog, *radio).left + kRadioTextOffset;
    const int x = placement.beforeWord
                      ? textLeft + TextWidth(*radio, std::string_view(caption).substr(0, word->begin)) - labelWidth
                      : textLeft + TextWidth(*radio, std::string_view(caption).substr(0, word->end)) + 1;
    const CRect current = RectInParent(dialog, *label);
    label->MoveWindow(x, current.top, labelWidth, current.Height());
  }
}
