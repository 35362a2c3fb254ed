// The solubility table. Its cells follow the window's click grid: column 0 is x 0-33, column c >= 1 starts at
// x = 10 + 24c, row r starts at y = 24r; row 0 holds the anions, column 0 the cations.
#include <cmath>

#include "tools/bitmap_gen/formula.h"
#include "tools/bitmap_gen/pictures.h"
#include "tools/bitmap_gen/solubility_data.h"

namespace {

constexpr int kCell = 24;
constexpr int kFirstColumnWidth = 34;
constexpr int kColumnOrigin = 10;

constexpr Colour kHeading{205, 215, 235};
constexpr Colour kGrid{185, 190, 200};
constexpr Colour kGroupLine{70, 80, 110};
constexpr Colour kInk{20, 30, 60};

// Column 1 starts at 34, equal to kFirstColumnWidth. With 11 anions, columns is 12 and the table
// width is ColumnLeft(12) = 298, inside the 301-pixel canvas.
int ColumnLeft(int column) { return column == 0 ? 0 : kColumnOrigin + kCell * column; }

void DrawPrecipitate(Canvas& canvas, int left, int top, const SolubilityCell& cell) {
  // Each cell's first pixel holds the grid line, so 12.5 is the middle of the remaining 23 pixels.
  const double cx = left + 12.5;
  const double cy = top + 12.5;
  const Colour edge = Blend(cell.precipitate, palette::kBlack, 0.45);
  // Soluble cells stay empty. Insoluble cells get a 14-pixel rounded square and slightly soluble
  // cells a small disc, both in the solid's colour. Reacting cells get a grey dash whatever their
  // colour code.
  switch (cell.solubility) {
    case Solubility::kSoluble:
      return;
    case Solubility::kInsoluble:
      canvas.RoundRect(cx - 7, cy - 7, 14, 14, 2.5, cell.precipitate);
      canvas.RoundFrame(cx - 7, cy - 7, 14, 14, 2.5, 1, edge);
      return;
    case Solubility::kSlightlySoluble:
      canvas.Disc({cx, cy}, 4.5, cell.precipitate);
      canvas.Ring({cx, cy}, 4.5, 1, edge);
      return;
    case Solubility::kReacts:
      canvas.Line({cx - 5, cy}, {cx + 5, cy}, 2, {120, 120, 130});
      return;
  }
}

}  // namespace

void DrawSolubilityTable(Canvas& canvas) {
  const auto anions = AnionColumns();
  const auto rows = CationRows();
  const int columns = static_cast<int>(anions.size()) + 1;
  const int width = ColumnLeft(columns);
  // With 23 cation rows, the height is 24 · 24 = 576, inside the 585-pixel canvas. The margin
  // outside the table keeps the face colour.
  const int height = kCell * (static_cast<int>(rows.size()) + 1);

  canvas.Clear(palette::kFace);
  canvas.FillRect(0, 0, width, height, palette::kWhite);
  canvas.FillRect(0, 0, width, kCell, kHeading);
  canvas.FillRect(0, 0, kFirstColumnWidth, height, kHeading);

  // Corner: cations down, anions across.
  canvas.Line({1, 1}, {kFirstColumnWidth - 1, kCell - 1}, 0.8, kGrid);
  canvas.Text("+", {6, 21}, 10, kInk, Align::kCentre, true);
  canvas.Text("\u2212", {27, 10}, 10, kInk, Align::kCentre, true);

  for (int c = 1; c < columns; ++c) {
    DrawFormula(canvas, anions[c - 1], {ColumnLeft(c) + 12.5, 16}, 8.5, kInk, Align::kCentre);
  }
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
    const CationRow& row = rows[r - 1];
    const int top = kCell * r;
    DrawFormula(canvas, row.cation, {17.5, top + 16.0}, 9.5, kInk, Align::kCentre);
    // The anion index is c - 1 because column 0 holds the cations. CellAt throws on an unknown or
    // short code.
    for (int c = 1; c < columns; ++c) DrawPrecipitate(canvas, ColumnLeft(c), top, CellAt(row, c - 1));
  }

  // Grid on the first pixel of every cell; the analytical groups are set apart by darker rules.
  for (int c = 1; c < columns; ++c) canvas.FillRect(ColumnLeft(c), 0, 1, height, kGrid);
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
    // The r == 1 test comes first, so rows[r - 2] is never read for the first row. A dark rule
    // goes above the first row and wherever the analytical group changes.
    bool new_group = r == 1 || rows[r - 1].group != rows[r - 2].group;
    canvas.FillRect(0, kCell * r, width, 1, new_group ? kGroupLine : kGrid);
  }
  // These are drawn after the grid so they lie over it.
  canvas.FillRect(kFirstColumnWidth, 0, 1, height, kGroupLine);
  canvas.FrameRect(0, 0, width, height, kGroupLine);
}
