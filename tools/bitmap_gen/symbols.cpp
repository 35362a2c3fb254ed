// Letters missing from the dialogs' code page, drawn pixel by pixel to sit beside 11-pixel "Helv" text:
// black strokes on the dialog grey, cap height 8 with the baseline under row 9.
#include <string_view>

#include "tools/bitmap_gen/pictures.h"

namespace {

constexpr std::string_view kDelta[] = {
    "....#....",  //
    "...#.#...",  //
    "...#.#...",  //
    "..#...#..",  //
    "..#...#..",  //
    ".#.....#.",  //
    ".#.....#.",  //
    "#########",
};

constexpr std::string_view kMu[] = {
    "#...#",  //
    "#...#",  //
    "#...#",  //
    "#...#",  //
    "#..##",  //
    "###.#",  //
    "#....",  //
    "#....",
};

template <std::size_t N>
void DrawGlyph(Canvas& canvas, const std::string_view (&rows)[N], int top) {
  canvas.Clear(palette::kFace);
  int left = (canvas.Width() - static_cast<int>(rows[0].size())) / 2;
  for (std::size_t y = 0; y < N; ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] == '#') canvas.FillRect(left + static_cast<int>(x), top + static_cast<int>(y), 1, 1,
                                             palette::kBlack);
    }
  }
}

}  // namespace

void DrawDeltaSign(Canvas& canvas) { DrawGlyph(canvas, kDelta, 2); }

void DrawMuSign(Canvas& canvas) { DrawGlyph(canvas, kMu, 4); }
