// What the formula parser reports besides its result: atoms per element and per isotope, and the kind of
// result it computed.
#pragma once

#include <array>
#include <cstdint>

#include "chemcore/element_tables.h"

// 11 rows of 103 counts, column = atomic number - 1. Rows 0-9 count atoms written with an isotope (one row per
// isotope slot), row 10 the atoms written without one.
inline constexpr int kFormulaCountRows = kIsotopeSlotCount + 1;
inline constexpr int kPlainAtomRow = kIsotopeSlotCount;
using FormulaCounts = std::array<std::array<float, kElementCount>, kFormulaCountRows>;

// 1 where the formula wrote at least one atom of the element with an isotope.
using IsotopeFlags = std::array<std::uint8_t, kElementCount>;

// All atoms of one element (column): row 10 plus the isotope rows.
inline float ElementTotal(const FormulaCounts& counts, int column) {
  float total = counts[kPlainAtomRow][column];
  for (int slot = 0; slot < kIsotopeSlotCount; ++slot) total += counts[slot][column];
  return total;
}

// The kind of a parse result. A base kind (plain, mass given, element-specific amount) plus 3 when the formula
// began with an amount prefix; a successful parse gives 0, 3, 4 or 5.
using FormulaResultKind = std::int32_t;
inline constexpr FormulaResultKind kKindPlain = 0;            // molar mass; value 1
inline constexpr FormulaResultKind kKindMassGiven = 1;
inline constexpr FormulaResultKind kKindElementAmount = 2;
inline constexpr FormulaResultKind kKindPrefixOffset = 3;
inline constexpr FormulaResultKind kKindAmountInMol = 3;      // mass of the amount; value the amount
inline constexpr FormulaResultKind kKindAmountInMass = 4;     // amount in the mass; value the molar mass
inline constexpr FormulaResultKind kKindElementSpecific = 5;  // amount of the formula; value its mass
