// Standard thermochemical data from "dats\datfiles\atomdata\thermody.dat".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Index of the property the thermochemistry dialog shows in its third column: 0 mol, 1 mass, 2 Gibbs energy of
// formation, 3 entropy, 4 heat capacity. Persisted in the settings file.
extern std::uint8_t ThermoPropertyIndex;

inline constexpr const char* kThermoDataFile = "dats\\datfiles\\atomdata\\thermody.dat";

// One record: line 1 empty, 2 the formula with its phase tag (the key, such as "H2O(l)"), 3 English name,
// 4 Norwegian name, 5 "1", 6 enthalpy of formation kJ/mol, 7 Gibbs energy of formation kJ/mol, 8 entropy
// J/(K mol), 9 heat capacity J/(K mol), all at 25 degrees C.
struct ThermoDataRecord {
  static constexpr int kKeyLine = 2;
  static constexpr int kEnthalpyLine = 6;
  static constexpr int kGibbsEnergyLine = 7;
  static constexpr int kEntropyLine = 8;
  static constexpr int kHeatCapacityLine = 9;
  static constexpr int kLastLine = 9;

  std::vector<std::string> lines;  // from line 1, without line ends

  // The number on a line (1-based), in double so that sums of values carry no single-precision noise; nothing
  // when the line is missing or empty or its number is beyond single precision.
  std::optional<double> Value(int line) const;
};

// The first record whose key line equals `key` exactly. Nothing when the file is absent or cannot be opened for
// update, or holds no such record. Lines are read in pieces of at most 119 characters, as the file's writers
// keep them.
std::optional<ThermoDataRecord> FindThermoDataRecord(std::string_view key);
