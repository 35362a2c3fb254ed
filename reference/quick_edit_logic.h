// The quick-edit phrase lists: one phrase per line in "DATS\datfiles\fastedit\", a category per list (the
// data-sheet section its phrases go to), the text composed of the selected phrases.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct QuickEditCategoryFile {
  int radioId;
  int category;
  const char* file;
};
// In the order the window looks for the checked radio button.
inline constexpr QuickEditCategoryFile kQuickEditCategories[] = {
    {10092, 1, "rsetn.dat"},  {10093, 2, "ssetn.dat"},   {10094, 0, "fare.dat"},
    {10064, 3, "hfare.dat"},  {10095, 7, "lagring.dat"}, {10096, 8, "destruer.dat"},
    {10099, 5, "fhjelp.dat"}, {10063, 4, "bfare.dat"},   {10100, 6, "ftiltak.dat"},
};
inline constexpr std::size_t kQuickEditTextMax = 3997;

// "DATS\datfiles\fastedit\" + file.
std::string PhraseListName(const char* file);

struct ComposedPhrases {
  std::string text;
  bool overflow = false;  // a phrase was left out
};
// The selected phrases in list order, joined without separator; a phrase that would pass 3997 characters
// is left out, later shorter ones are still added.
ComposedPhrases ComposePhrases(const std::vector<std::string>& selected);

// The list's lines (none when the file counts as absent).
std::vector<std::string> ReadPhraseList(const std::filesystem::path& folder, const char* file);
// Rewrites the list atomically, each phrase followed by a line feed; false (the file unchanged) on failure.
bool WritePhraseList(const std::filesystem::path& folder, const char* file, const std::vector<std::string>& phrases);
