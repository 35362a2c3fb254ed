/*
 * Recomputes a parse's mass in double from the filled count table instead of the parser's float
 * sum, less the charge's electrons.
 */
#include "chemcore/formula_mass.h"

#include "chemcore/element_tables.h"
#include "chemcore/formula_parser.h"

double AtomMassSum(const FormulaCounts& counts) {
  double total = 0.0;
  for (int column = 0; column < kElementCount; ++column) {
    // counts is indexed [row][column]; plain atoms sit in row kPlainAtomRow, atoms written with an
    // isotope in their slot's row.
    total += static_cast<double>(ElementTable[column].atomicWeight) * counts[kPlainAtomRow][column];
    for (int slot = 0; slot < kIsotopeSlotCount; ++slot)
      total += static_cast<double>(IsotopeTable[column].mass[slot]) * counts[slot][column];
  }
  return total;
}

double ParsedFormulaMass(const FormulaCounts& counts, std::uint8_t parseType, FormulaResultKind kind, float charge,
                         float result) {
  const bool massOfAtoms = kind == kKindPlain || kind == kKindAmountInMol;
  // Failed (-1) and zero results, other kinds and parse types that leave counts unfilled pass
  // through unchanged.
  if (!(result > 0.0f) || !massOfAtoms || !ParseTypeCountsAtoms(parseType)) return result;
  const double electronMolarMass = static_cast<double>(kAvogadroNumber) * kElectronMass * 1000.0;
  return AtomMassSum(counts) - static_cast<double>(charge) * electronMolarMass;
}
