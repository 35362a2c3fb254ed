// The thermochemistry tool's work: balancing a thermochemical equation with its reaction enthalpy, entropy and
// species table, and the list of stored equations in "dats\datfiles\atomdata\thermequ.dat".
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "chemcore/record_list_editor.h"

inline constexpr std::size_t kThermoEquationReadLength = 253;
inline constexpr std::size_t kStoredThermoEquationLength = 251;

struct ThermoResult {
  bool balanced = false;
  std::string equation;  // balanced with its heat term, or the numbered error text
  std::string table;     // species rows with CR LF ends; empty after an error
  std::string enthalpy;  // "-571.66 kJ", "? kJ" without data
  std::string entropy;   // "-326.61 J/K", "? J/K" without data
};

// Balances the field's text (bytes up to 32 dropped; a lone "=" read as ">") in thermochemical mode with the
// three search limits. Missing enthalpy data: the equation is cut after 49 characters and error 51 follows
// "......", and the enthalpy reads "?"; missing entropy data: the entropy reads "?".
ThermoResult CalculateThermochemistry(std::string_view fieldText, int limitLow, int limitMid, int limitHigh);

// The items of the third-column combo box, in index order (ThermoPropertyIndex), in the program's language.
std::array<std::string, 5> ThermoColumnItems();
inline constexpr int kThermoColumnCount = 5;

// The line list editor of the stored thermochemical equations; sets ListChangedFlag. An equation longer than
// the 251 characters stored is refused with a message.
RecordListEditorConfig ThermoEquationEditorConfig();
