// Cuts an equation text ("FeS2+O2>Fe3O4+SO2") into species separated by single blanks, with the phase tags
// taken out, telling the '+' of a charge (Na+, Fe3+, H++OH-) from a species separator.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "chemcore/balancer_status.h"

struct EquationSplit {
  std::vector<std::string> phaseTags;  // per species in written order: "(g)", "(l)", "(s)", "(aq)" or ""
  std::vector<std::size_t> starts;     // where each species begins
  int leftCount = 0;                   // species before the '>'
  int rightCount = 0;
};

// Rewrites `equation` and fills `split` for at most `capacity` species (tags and starts). Reports its errors
// through FormatErrorText (the last one raised stands) and returns the status of the last check that failed.
BalanceStatus SplitEquation(std::string& equation, int capacity, EquationSplit& split);
