// Solubility of a sparingly soluble salt compound = a cation + b anion (+ w crystal water): from its solubility
// product, from one ion concentration, from a dissolved amount or mass, or from the solubility product with an
// ion the solution already holds (common-ion effect). With s the molal solubility, Ksp = (a s)^a (b s)^b.
//
// Every quantity is a text, as the dialog's fields hold it (blanks removed); numbers are read as their leading
// number ("2Ag+" reads 2, "Ba+2" reads 0) and written with "%G". Coefficients that read 0 count as 1.
#pragma once

#include <array>
#include <string>

#include "solution/dissociation_balance_logic.h"

// Concentrations in mol per kg of solvent.
enum ConcentrationText { kKsp = 0, kCationConc = 1, kCommonCationConc = 2, kAnionConc = 3, kCommonAnionConc = 4 };

struct SolubilityTexts {
  DissociationSpecies species;               // compound, cation, anion, crystal water
  std::array<std::string, 4> amounts;        // mol of each species
  std::array<std::string, 4> masses;         // g of each species
  std::array<std::string, 5> concentrations;  // by ConcentrationText
  std::string solvent;                       // kg of solvent
};

// The solvers write concentrations, amounts (s m, a s m, b s m, w s m; the crystal water's only when it has a
// text) and masses. They return false, having written nothing, when a result would leave double range: not
// finite, or below the smallest normal double (0 included).

// Ksp given (nothing is done for Ksp <= 0): writes the cation and anion concentrations.
bool SolveFromSolubilityProduct(SolubilityTexts& texts);
// Cation concentration given: writes Ksp and the anion concentration.
bool SolveFromCationConc(SolubilityTexts& texts);
// Anion concentration given: writes Ksp and the cation concentration.
bool SolveFromAnionConc(SolubilityTexts& texts);
// Ksp and one common-ion concentration given (the cation's when its text is not empty): writes the salt's own
// share of each ion concentration. The bracketing search of 22 passes is finished, when it does not settle, by
// a bisection on log s, so even Fe(OH)3 (2.79E-39) in 0.1 M OH- gives its 2.79E-36; a solubility below double
// range (Ksp 1E-300 in 1E+300 of the common ion) returns false.
bool SolveCommonIonEffect(SolubilityTexts& texts);

// When no concentration is given: the compound's amount (or, without one, its mass, which MolesFromMass turns
// into the amount text first) becomes the cation concentration a n / m. False when that amount or
// concentration is beyond what a double holds, above or below.
bool ConcFromAmount(SolubilityTexts& texts);
// The compound's amount in mol from its mass in g; empty when the formula does not parse. False when the amount
// of a mass above 0 is not finite or below the smallest normal double.
bool MolesFromMass(SolubilityTexts& texts);
// Each species' mass from its amount; a species the formula parser rejects (an empty one) loses amount and mass.
// False when a mass of an amount above 0 is not finite or below the smallest normal double.
bool ComputeSpeciesMasses(SolubilityTexts& texts);
