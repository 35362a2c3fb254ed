// The coefficient search of the equation balancer. Species that share an element with only one other species
// are linked into groups with fixed whole-number ratios; the group coefficients are then searched box by box
// within the limits, cutting runs whose sum of atoms cannot come back to zero.
#pragma once

#include "chemcore/balancer_species.h"
#include "chemcore/balancer_status.h"

struct SearchLimits {
  int low;   // smallest coefficient
  int mid;   // end of the first range
  int high;  // a negative value derives the top from the number of groups
};

// Sets every species' coefficient. Reports too many groups (more than groupCapacity) and a failed search
// through FormatErrorText.
BalanceStatus FindCoefficients(EquationSpecies& prepared, int groupCapacity, const SearchLimits& limits);
