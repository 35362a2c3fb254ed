// Contents of the solubility table: anions across, cations down, and what each pair does in water.
#pragma once

#include <span>
#include <string_view>

#include "tools/bitmap_gen/canvas.h"

enum class Solubility { kSoluble, kSlightlySoluble, kInsoluble, kReacts };

struct SolubilityCell {
  Solubility solubility;
  Colour precipitate;  // colour of the solid, when there is one
};

struct CationRow {
  std::string_view cation;  // formula markup, see formula.h
  int group;                // analytical group 1-5
  std::string_view cells;   // one two-letter code per anion, see solubility_data.cpp
};

std::span<const std::string_view> AnionColumns();
std::span<const CationRow> CationRows();
// The cell of one row for anion column `column` (0-based).
SolubilityCell CellAt(const CationRow& row, int column);
