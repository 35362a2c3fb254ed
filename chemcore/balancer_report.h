// The texts a balanced equation produces: the equation with its coefficients and the table of amounts and masses
// (or, in thermochemical mode, enthalpies of formation and a chosen property from thermody.dat).
#pragma once

#include <cstdint>
#include <string>

#include "chemcore/balancer_species.h"

// "3FeS2 + 8O2 = Fe3O4 + 6SO2" (spaced) or "3FeS2+8O2=Fe3O4+6SO2", species in written order.
std::string BalancedEquationText(const EquationSpecies& prepared, bool spaced);

struct ThermoTotals {
  bool enthalpyMissing = false;
  bool entropyMissing = false;
  double enthalpySum = 0.0;  // reactants minus products, kJ
  double entropySum = 0.0;   // products minus reactants, J/K
};

// Where the table's columns start, in characters, with tab stops every 8 (names up to 40 characters).
inline constexpr int kSpeciesTableAmountColumn = 40;
inline constexpr int kSpeciesTableMassColumn = 56;

// One row per species in written order: the species with its phase tag, tabs, amount in mol, tabs, mass in g,
// " \n". With `thermo` set the columns are the enthalpy of formation and the property chosen by
// ThermoPropertyIndex, and `totals` receives the sums and what was missing.
std::string SpeciesTable(const EquationSpecies& prepared, bool thermo, ThermoTotals& totals);

// " + 123kJ" or " - 45.6kJ" (" + ?kJ" when an enthalpy is missing) for reactants minus products.
std::string HeatTerm(const ThermoTotals& totals);
