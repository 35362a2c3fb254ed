#include "chemcore/formula_mass.h"

#include "chemcore/element_tables.h"

double AtomMassSum(const FormulaCounts& counts) {
  double total = 0.0;
  for (int column = 0; column < kElementCount; ++column) {
    total += static_cast<double>(ElementTable[column].atomicWeight) * counts[kPlainAtomRow][column];
    for (int slot = 0; slot < kIsotopeSlotCount; ++slot)
      total += static_cast<double>(IsotopeTable[column].mass[slot]) * counts[slot][column];
  }
  return total;
}
