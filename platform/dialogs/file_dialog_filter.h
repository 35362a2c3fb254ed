// File type filters of the open-file dialog: a description and its patterns ("*.pdb;*.ent"), matched
// against file names without regard to case (Windows-1252 letters folded), "*" and "?" as wildcards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;
};

// Description and pattern texts alternating, each ended by a NUL, the list by an empty text.
std::vector<FileFilter> ParseFilterList(const char* list);
// The same with "|" between the texts ("PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|").
std::vector<FileFilter> ParseBarFilter(std::string_view text);
// "|" as a separator becomes a NUL, with the closing double NUL.
std::string BarFilterToList(std::string_view text);

bool MatchesPattern(std::string_view name, std::string_view pattern);
// Whether any of the filter's patterns matches; a filter without patterns matches everything.
bool MatchesFilter(std::string_view name, const FileFilter& filter);
