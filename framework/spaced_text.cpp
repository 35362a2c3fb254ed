#include "framework/spaced_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/afx/paint_dc.h"

namespace {

constexpr std::size_t kMostBlanks = 400;

struct Piece {
  std::string_view blanksBefore;
  std::string_view text;
};

// "pH    0      1  " gives {"", "pH"}, {"    ", "0"}, {"      ", "1"}, {"  ", ""}.
std::vector<Piece> SplitPieces(std::string_view text) {
  std::vector<Piece> pieces;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = std::min(text.find_first_not_of(' ', at), text.size());
    const std::size_t end = std::min(text.find("  ", start), text.size());
    pieces.push_back({text.substr(at, start - at), text.substr(start, end - start)});
    at = end;
  }
  return pieces;
}

}  // namespace

std::string RespacedText(std::string_view text, const std::function<int(std::string_view)>& width,
                         const PiecePlace& place) {
  std::string spaced;
  const std::vector<Piece> pieces = SplitPieces(text);
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const Piece& piece = pieces[index];
    const std::optional<double> target = piece.text.empty() ? std::nullopt : place(index, piece.text, width(piece.text));
    if (!target) {
      spaced += piece.blanksBefore;
    } else {
      auto miss = [&](std::size_t blanks) { return std::fabs(width(spaced + std::string(blanks, ' ')) - *target); };
      std::size_t blanks = 1;
      while (blanks < kMostBlanks && miss(blanks + 1) < miss(blanks)) ++blanks;
      spaced.append(blanks, ' ');
    }
    spaced += piece.text;
  }
  return spaced;
}

void RespaceLabel(CWnd& dialog, int labelId, const PiecePlace& placeInDialog) {
  CWnd* label = dialog.GetDlgItem(labelId);
  if (!label) return;
  CRect rect;
  label->GetWindowRect(&rect);
  dialog.ScreenToClient(&rect);
  CClientDC dc(label);
  CFont* previous = dc.SelectObject(label->GetFont());
  const std::string spaced = RespacedText(
      label->GetWindowText(), [&](std::string_view text) { return dc.GetTextExtent(text).cx; },
      [&](std::size_t index, std::string_view piece, int width) -> std::optional<double> {
        const std::optional<double> x = placeInDialog(index, piece, width);
        if (x) return *x - rect.left;
        return std::nullopt;
      });
  if (previous) dc.SelectObject(previous);
  label->SetWindowText(spaced.c_str());
}
