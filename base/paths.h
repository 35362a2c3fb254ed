// Data file names as the program writes them ("dats\datfiles\atomdata\x.dat", "DATS\...") mapped to real paths:
// '\' becomes '/', each component is matched case-insensitively against what exists, new components are lower case.
#pragma once

#include <filesystem>
#include <string_view>

// Relative names are resolved against `base` (default: the working folder) and returned relative to it.
std::filesystem::path MapDataPath(std::string_view name, const std::filesystem::path& base = {});
