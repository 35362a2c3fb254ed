// The mass of a formula's counted atoms summed in double, where the parser's float sum can be off in the sixth
// decimal.
#pragma once

#include "chemcore/formula_counts.h"

// Each plain atom at its element's atomic weight, each atom written with an isotope at that isotope's mass.
double AtomMassSum(const FormulaCounts& counts);
