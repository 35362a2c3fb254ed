// "dats\datfiles\atomdata\thermody.dat" as its editor sees it (the balancer reads it through
// chemcore/thermo_data.h): line 1 empty, 2 the key, formula and phase tag without blanks ("NaCl(s)"), 3 English
// and 4 Norwegian name, 5 "1", 6 dHf0 and 7 dGf0 in kJ/mol, 8 S0 and 9 Cp0 in J/(K mol).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "chemcore/record_list_editor.h"

// The balancer reads 119 characters of a line: longer names would shift the record.
inline constexpr std::size_t kThermoDataTextLength = 118;
inline constexpr std::size_t kThermoDataNumberLength = 35;

// The selection and duplicate texts of the formula editors.
extern const ListEditorMessages kThermoDataListMessages;

// The record editor of the file: key line 2, no ListChangedFlag.
RecordListEditorConfig ThermoDataEditorConfig();

struct ThermoDataFields {
  std::string formula, nameEnglish, nameNorwegian, enthalpy, gibbsEnergy, entropy, heatCapacity;
};

// The checks before storing, every one run: a phase tag, a formula that parses, numbers, and no field longer
// than its line is stored. `messages` holds what
// to show in order (empty when the record may be stored); `key` is the formula without blanks and its tag.
struct ThermoDataCheck {
  std::vector<std::string> messages;
  std::string key;
};
ThermoDataCheck CheckThermoDataFields(const ThermoDataFields& fields);

// Lines 1-9 of the record to store under `key`; the number fields without blanks.
std::vector<std::string> ThermoDataRecordLines(const ThermoDataFields& fields, const std::string& key);

// One field of "Cal --> J": blanks removed, the value times 4.1868 cut (not rounded) to the decimals the text
// has, the whole-number part alone without a "." ("-94.05" gives "-393.76", "10" gives "41"). Empty stays
// empty; a product that is not finite or does not fit the field (28 characters, 11 without decimals) leaves
// the text as it was, blanks removed.
std::string CaloriesToJoules(std::string_view text);
