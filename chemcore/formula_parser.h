// The chemical formula reader: molar mass, mass of an amount or amount in a mass, with atom counts, charge
// and electron count on request.
//
// Formulas: element symbols with counts (Fe0.95O), groups in () or [] with multipliers, isotope marks (C(13),
// U[235], D), hydrate parts joined by '*' (CuSO4*5H2O), an amount prefix (2mH2SO4 mol, 2gH2SO4 grams), an
// element-specific amount (2gS,H2SO4), a final charge (SO4--, Fe+3), the free electron "e-".
#pragma once

#include <cstdint>
#include <string>

#include "chemcore/formula_counts.h"

// g/mol of electrons: Avogadro's number, electron mass and 1000, applied to the charge in this order.
inline constexpr float kAvogadroNumber = 6.02205E23f;
inline constexpr float kElectronMass = 9.1093897E-31f;
// The formula mass term of the free electron "e-".
inline constexpr float kFreeElectronMass = 9.10939E-31f;

inline constexpr std::size_t kMaxFormulaLength = 77;

// Parse modes.
inline constexpr std::uint8_t kParseNormal = 0;
inline constexpr std::uint8_t kParseNormalise = 1;  // on success the formula is replaced by its normalised form
inline constexpr std::uint8_t kParsePerFormulaUnit = 2;  // counts per formula unit, not scaled by an amount

// Parse types 2-7 clear and fill the counts and isotope flags; other types leave them alone.
inline bool ParseTypeCountsAtoms(std::uint8_t parseType) { return parseType >= 2 && parseType <= 7; }

// charge on entry: this value asks for the species' electron count instead of its charge.
inline constexpr float kRequestElectronCount = -1.0f;

// Returns the molar mass (kind 0), the mass of a given amount (kind 3) or the amount of the formula (kinds 4
// and 5), or -1.0 on failure with the numbered error in LastErrorText (codes 1-10; none when quiet is 1,
// except for a formula holding '?'). parseType 2-7 clears and fills counts and isotopeFlags; other values leave
// them alone. charge returns the charge times the amount, or the electron count when it came in as -1.0.
float ParseFormula(FormulaCounts& counts, std::uint8_t mode, std::string& formula, IsotopeFlags& isotopeFlags,
                   std::uint8_t quiet, std::uint8_t parseType, FormulaResultKind& kind, float& charge, float& value);
