// The calculator's stored constants: records of value (line 1), English name (line 2) and Norwegian name
// (line 3) in "dats\datfiles\atomdata\clcconst.dat". The list shows the names; picking one inserts its value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr char kCalcConstantsFile[] = "dats\\datfiles\\atomdata\\clcconst.dat";
inline constexpr std::size_t kCalcConstantValueLength = 23;

// The value texts in list order (slot n belongs to list entry n), and the entry picked in the list and not
// yet inserted (-1 when none). Both outlive the dialog.
extern std::vector<std::string> CalcConstantValues;
extern std::int32_t CalcConstantIndex;

struct CalcConstant {
  std::string value;  // at most 23 characters
  std::string englishName;
  std::string norwegianName;
};

// The records of a constants file, one per record; empty when the file is absent or cannot be read, and then
// *error (when given) says why.
std::vector<CalcConstant> ReadCalculatorConstants(const std::filesystem::path& path, int* error = nullptr);

// Loads the constants file (relative to `folder`, the working folder when empty) into CalcConstantValues and
// returns the list texts: English names when LanguageCode is 44, Norwegian when 47, none for other codes.
// *error (when given) says why the file could not be read.
std::vector<std::string> LoadCalculatorConstantList(const std::filesystem::path& folder = {}, int* error = nullptr);

// The value of the pending constant, which is then no longer pending; nullopt when none is pending.
std::optional<std::string> TakePendingConstant();
