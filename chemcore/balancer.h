// The equation balancer: "FeS2+O2>Fe3O4+SO2" becomes "3FeS2 + 8O2 = Fe3O4 + 6SO2", with a table of the amount and
// mass of every species. Species may carry a given amount ("2gC3H8", "2mO2", "2gH,C3H8"); the table then shows
// what the limiting species allows. In thermochemical mode (thermoFlag 1) the table shows enthalpies of formation
// from thermody.dat, the sums receive the reaction enthalpy and entropy (products minus reactants) and the
// equation ends with the heat term.
#pragma once

#include <cstdint>
#include <string>

#include "chemcore/balancer_status.h"

// Up to 12 species and 8 groups of linked species; sides joined by " = ", species by " + ".
// mode is handed to ParseFormula (callers pass 2). The flags and sums are only set or added to: callers clear
// them first. On failure LastErrorText holds the numbered error and the table is left alone.
BalanceStatus BalanceEquation(std::uint8_t mode, std::uint8_t& missingEnthalpy, std::uint8_t& missingEntropy,
                              int thermoFlag, int limitLow, int limitMid, int limitHigh, float& enthalpySum,
                              float& entropySum, std::string& equation, std::string& table);

// The same for up to 6 species and 4 groups, joined by "+" and "=" without blanks.
BalanceStatus BalanceSmallEquation(std::uint8_t mode, std::uint8_t& missingEnthalpy, std::uint8_t& missingEntropy,
                                   int thermoFlag, int limitLow, int limitMid, int limitHigh, float& enthalpySum,
                                   float& entropySum, std::string& equation, std::string& table);
