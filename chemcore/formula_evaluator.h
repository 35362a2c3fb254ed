// Sums the atoms of a working text group by group, innermost first, in single precision.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chemcore/formula_counts.h"
#include "chemcore/formula_errors.h"
#include "chemcore/formula_rewrite.h"

struct AtomCount {
  int row;  // isotope slot, or kPlainAtomRow
  int column;
  float count;
};

struct FormulaSums {
  float mass = 0.0f;
  std::vector<AtomCount> atoms;  // one entry per row and column, per formula unit

  float Count(int row, int column) const;
  bool AllFinite() const;
};

// Reads the groups of the working text: atoms, counts and group multipliers. Marks the elements written with
// an isotope in `isotopeFlags` when it is given.
FormulaSums EvaluateFormula(std::string& work, const std::vector<IsotopeMark>& marks, IsotopeFlags* isotopeFlags,
                            FormulaErrors& errors);
