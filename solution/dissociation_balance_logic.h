// The dissociation equation of a salt or of an acid or base with water, compound = cation + anion (+ a third
// product such as crystal water), and the check that it balances with the coefficients as written.
#pragma once

#include <array>
#include <string>

// Species texts with their blanks removed: 0 compound, 1 cation, 2 anion, 3 crystal water etc. (may be empty).
using DissociationSpecies = std::array<std::string, 4>;

// The three search limits of the balancer (settings lines 13, 15 and 17).
struct BalanceLimits {
  int low = 1;
  int mid = 10;
  int high = 20;
};

// The cation (entry 0) and anion (entry 1) split into name and leading coefficient: "2Ag+" gives "Ag+" and "2";
// the coefficient text is empty for no number, a number <= 0 or exactly 1 ("1Ag+" gives "Ag+" and "").
struct SplitIons {
  std::array<std::string, 2> names;
  std::array<std::string, 2> coefficients;
};
SplitIons SplitCoefficients(const DissociationSpecies& species);

enum class DissociationBalance {
  kBalanced = 0,           // balances exactly as written
  kOtherCoefficients = 1,  // balances, but not with the coefficients written
  kUnbalanceable = 2,      // unknown symbols, missing species or no solution
};

// Sends "compound>cation+anion(+water)" (cation and anion without the coefficient texts of `ions`, the water
// without its leading number) to the balancer and compares its answer with "compound=cation+anion(+water)" as
// written. "Ag2S", "2Ag+", "S-2" gives kBalanced; "Ag2S", "Ag+", "S-2" kOtherCoefficients; and "AgCl", "1Ag+",
// "Cl-" also kOtherCoefficients, since the balancer sees the "1".
DissociationBalance CheckDissociationBalance(const DissociationSpecies& species, const SplitIons& ions,
                                             const BalanceLimits& limits);

// SplitCoefficients, then CheckDissociationBalance.
DissociationBalance CheckDissociation(const DissociationSpecies& species, const BalanceLimits& limits);
