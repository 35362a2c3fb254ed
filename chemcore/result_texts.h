// The texts shown for a parsed formula: the one-line result and the composition table.
#pragma once

#include <cstdint>
#include <string>

#include "chemcore/formula_counts.h"

// "Formula mass = 98.0795g/mol", "Mass = ...g", "Amount(n) = ...mol" or the element-specific pair, in the
// user's language (English when LanguageCode is 44). Other kinds give the empty text. Returns 0.
int FormatAmountLine(FormulaResultKind kind, float value, float result, std::string& text);

inline constexpr std::uint8_t kCompositionTable = 0;
inline constexpr std::uint8_t kCompactFormula = 1;

// Mode 1: the compact formula (H2O4S); any other mode: one row per element, then its isotope rows, each
// "name TAB count TAB(S) mass TAB(S) percent \n".
std::string& FormatComposition(const FormulaCounts& counts, std::string& text, const IsotopeFlags& isotopeFlags,
                               std::uint8_t mode);
