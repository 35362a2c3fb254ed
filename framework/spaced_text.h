// Texts that line their words up with runs of blanks (a scale over a picture, a header over table columns),
// respaced for the font they are drawn in, since a run of blanks lands right only at the widths it was counted
// for. Pieces of the text are separated by runs of two or more blanks.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/afx/wnd.h"

// Where a piece (`width` pixels wide) should start, from where the text starts; nothing keeps the run of blanks
// before it as it is.
using PiecePlace = std::function<std::optional<double>(std::size_t index, std::string_view piece, int width)>;

// Each placed piece gets as many blanks before it (at least one) as bring it nearest its place; `width`
// measures a text in pixels. With blanks of 4 and letters of 7, "A  B" with B placed at 27 gives "A" + 5
// blanks + "B".
std::string RespacedText(std::string_view text, const std::function<int(std::string_view)>& width,
                         const PiecePlace& place);

// Respaces the text of a dialog's label, measured in its own font; places are in the dialog's client pixels.
void RespaceLabel(CWnd& dialog, int labelId, const PiecePlace& placeInDialog);
