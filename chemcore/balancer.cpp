/*
 * Balances a chemical equation and can add its heat term and summed thermodynamic values. The two
 * entry points differ only in size: 12 species, 8 groups and spaced output, or 6, 4 and unspaced.
 * Balance runs in order: empty check, split, species count, species preparation and coefficient
 * search. Any step that does not return kBalanced ends the call with that status. On success it
 * rewrites the equation and builds the species table. With thermo on, it also appends the heat
 * term and returns the sums through enthalpySum and entropySum.
 */
#include "chemcore/balancer.h"

#include <cmath>

#include "chemcore/balancer_report.h"
#include "chemcore/balancer_search.h"
#include "chemcore/balancer_species.h"
#include "chemcore/equation_splitter.h"
#include "chemcore/error_texts.h"

namespace {

constexpr ErrorTextCode kErrorEmptyEquation = 11;
constexpr ErrorTextCode kErrorTooManySpecies = 31;

struct BalancerSize {
  int species;
  int groups;
  bool spaced;
};

constexpr BalancerSize kLargeBalancer{12, 8, true};
constexpr BalancerSize kSmallBalancer{6, 4, false};

BalanceStatus Balance(const BalancerSize& size, std::uint8_t mode, std::uint8_t& missingEnthalpy,
                      std::uint8_t& missingEntropy, int thermoFlag, const SearchLimits& limits, float& enthalpySum,
                      float& entropySum, std::string& equation, std::string& table) {
  if (equation.empty()) {
    FormatErrorText(kErrorEmptyEquation, "");
    return kEquationError;
  }
  EquationSplit split;
  BalanceStatus status = SplitEquation(equation, size.species, split);
  if (status != kBalanced) return status;
  // E.g. 4 left and 3 right species make 7, over the small balancer's 6.
  if (split.leftCount + split.rightCount > size.species) {
    FormatErrorText(kErrorTooManySpecies, "");
    return kTooManySpecies;
  }

  EquationSpecies prepared;
  status = PrepareSpecies(equation, split, mode, prepared);
  if (status != kBalanced) return status;
  status = FindCoefficients(prepared, size.groups, limits);
  if (status != kBalanced) return status;

  equation = BalancedEquationText(prepared, size.spaced);
  // Only a flag of exactly 1 turns on the thermo part.
  const bool thermo = thermoFlag == 1;
  // The caller's sums seed the totals, and both missing flags start false.
  ThermoTotals totals{false, false, enthalpySum, entropySum};
  table = SpeciesTable(prepared, thermo, totals);
  if (!thermo) return kBalanced;

  // A sum beyond single precision has no usable value.
  const float enthalpy = static_cast<float>(totals.enthalpySum);
  const float entropy = static_cast<float>(totals.entropySum);
  if (!std::isfinite(enthalpy)) totals.enthalpyMissing = true;
  if (!std::isfinite(entropy)) totals.entropyMissing = true;
  // The flags are only set to 1 here, never cleared, so the caller must zero them beforehand.
  if (totals.enthalpyMissing) missingEnthalpy = 1;
  if (totals.entropyMissing) missingEntropy = 1;
  // The heat term is built after the non-finite checks, so it sees the missing flags.
  equation += HeatTerm(totals);
  // The enthalpy is returned negated; a non-finite sum comes back as 0 with its missing flag set.
  enthalpySum = std::isfinite(enthalpy) ? -enthalpy : 0.0f;
  entropySum = std::isfinite(entropy) ? entropy : 0.0f;
  return kBalanced;
}

}  // namespace

BalanceStatus BalanceEquation(std::uint8_t mode, std::uint8_t& missingEnthalpy, std::uint8_t& missingEntropy,
                              int thermoFlag, int limitLow, int limitMid, int limitHigh, float& enthalpySum,
                              float& entropySum, std::string& equation, std::string& table) {
  // The three limits are packed into SearchLimits in low, mid, high order.
  return Balance(kLargeBalancer, mode, missingEnthalpy, missingEntropy, thermoFlag, {limitLow, limitMid, limitHigh},
                 enthalpySum, entropySum, equation, table);
}

BalanceStatus BalanceSmallEquation(std::uint8_t mode, std::uint8_t& missingEnthalpy, std::uint8_t& missingEntropy,
                                   int thermoFlag, int limitLow, int limitMid, int limitHigh, float& enthalpySum,
                                   float& entropySum, std::string& equation, std::string& table) {
  return Balance(kSmallBalancer, mode, missingEnthalpy, missingEntropy, thermoFlag, {limitLow, limitMid, limitHigh},
                 enthalpySum, entropySum, equation, table);
}
