// The solubility data editor's file "solprod.dat": one record per salt, lines 1 formula (the key), 2 English
// and 3 Norwegian name, 4 empty, 5 undissociated component (crystal water), 6 cation and 7 anion with their
// coefficients, 8 Ksp, 9 temperature in degrees Celsius.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"
#include "solution/dissociation_balance_logic.h"

inline constexpr std::size_t kRecordFieldLength = 35;  // formula, species and numbers as stored
inline constexpr std::size_t kRecordNameLength = 251;
inline constexpr std::size_t kRecordCheckLength = 37;  // what the add checks read of a field

struct SolubilityRecordFields {
  std::string formula, englishName, norwegianName, water, cation, anion, ksp, temperature;
};

RecordListEditorConfig SolubilityDataEditorConfig();

// The message for a line of a "solprod.dat" or "acconst.dat" record longer than the file stores of it; none
// when every line fits.
std::optional<std::string> EquilibriumRecordLengthMessage(const std::vector<std::string>& lines);

// The messages of the checks an addition makes before the list is touched, in order: the dissociation must
// balance as written, Ksp must be a number above 0 and the temperature a number (both may be empty), and no
// field may be longer than its line is stored. Empty when the record may be stored.
std::vector<std::string> CheckSolubilityRecord(const SolubilityRecordFields& fields, const BalanceLimits& limits);

// Lines 1-9 of the record to store; the numbers without their blanks.
std::vector<std::string> SolubilityRecordLines(const SolubilityRecordFields& fields);

// The editor's own field text: the first `length` characters without blanks.
std::string CleanRecordField(const std::string& text, std::size_t length = kRecordCheckLength);

// The selection and duplicate texts of the two data editors.
extern const ListEditorMessages kSolubilityDataMessages;
extern const ListEditorMessages kAcidConstantsMessages;
