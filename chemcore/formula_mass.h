// The mass of a formula's counted atoms summed in double, where the parser's float sum can be off in the sixth
// decimal.
#pragma once

#include <cstdint>

#include "chemcore/formula_counts.h"

// Each plain atom at its element's atomic weight, each atom written with an isotope at that isotope's mass.
double AtomMassSum(const FormulaCounts& counts);

// A parse's result in double where it is a mass of the counted atoms: a molar mass or the mass of an amount in
// mol, parsed with a parse type that counts the atoms and counts scaled by the amount (not per formula unit).
// That is the atoms' mass less `charge` electrons; any other result is the parser's own.
double ParsedFormulaMass(const FormulaCounts& counts, std::uint8_t parseType, FormulaResultKind kind, float charge,
                         float result);
