// The folder the program works in: $TREBIN_HOME, else $XDG_DATA_HOME/trebin, else ~/.local/share/trebin.
// It holds "dats/", filled from the shipped data on first start without overwriting anything the user has.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

std::optional<std::filesystem::path> ResolveDataFolder(std::string* error);

// The shipped "dats" folder: next to the executable, else in the source tree the program was built from.
std::optional<std::filesystem::path> FindShippedDats();

// Creates `home`, copies every file of `shippedDats` that `home`/dats lacks, and makes `home` the working folder.
bool PrepareDataFolder(const std::filesystem::path& home, const std::filesystem::path& shippedDats, std::string* error);
