// The risk/safety data sheet as the editor handles it: ten sections joined into one text, each followed by
// '|', kept below 3990 characters as the editor counts them; the hazard-symbol entries "code-description".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kDataSheetSections = 10;
using DataSheetSections = std::array<std::string, kDataSheetSections>;

inline constexpr std::size_t kDataSheetLimit = 3990;
inline constexpr std::size_t kSectionReadLimit = 3989;

// Result flags of a store: 1 a '|' became '#', 2 text of a section does not fit the sheet and is left out when
// the record is saved.
inline constexpr int kSheetBarReplaced = 1;
inline constexpr int kSheetSectionDropped = 2;

struct StoredDataSheet {
  std::string buffer;
  int flags = 0;
  std::vector<int> dropped;  // the sections holding text that does not fit
};
inline constexpr const char* kSheetTooMuchText = "TEKSTOVERSKRIDELSE\n\nOverskridelse av lovlig tekstmengde!";

// What a section counts towards kDataSheetLimit: its length, its line feeds once more, and its '|'.
std::size_t SectionCount(std::string_view section);
// True when the section fits the sheet with the other sections empty.
bool SectionCanBeStored(std::string_view section);

// Joins the sections (each read up to 3989 characters), all of them as typed: a '|' becomes '#'. A section
// with text that would bring the count (length, line feeds and one per section) to 3990 or more is noted as
// dropped (an empty one never is); the user's text stays whole until the save has asked.
StoredDataSheet StoreDataSheet(const DataSheetSections& sections);
// The buffer as a record stores it: each section that would bring the count to 3990 or more emptied, the
// later ones that still fit kept; `flags` says whether text was left out.
StoredDataSheet FitDataSheet(std::string_view buffer);
// The sheet a save writes of `buffer` after a store noted `flags`: fitted when text did not fit.
std::string DataSheetToStore(std::string_view buffer, int flags);
// Said when the window closes with text that does not fit; empty when all fits.
std::string UnstoredSheetTextMessage(const StoredDataSheet& stored);
// The sections of a buffer: all empty when its first 3990 characters are blanks; sections past the end of
// the buffer are empty.
DataSheetSections LoadDataSheet(std::string_view buffer);

// The template: headings in the health, first-aid and disposal sections, the others empty.
DataSheetSections DataSheetTemplate();

// The code of a symbol-list entry: the text before a '-' in the second or third place ("T+-Meget giftig" ->
// "T+"), empty without one.
std::string SymbolCode(std::string_view entry);
// The code as stored: "T+" is kept as "Tx", "F+" as "Fx" (plusAsX for the health and fire lists).
std::string StoredHazardCode(std::string_view code, bool plusAsX);

// Appends a quick-edit text to a section when the two fit (at most 3995 together); false when dropped.
bool AppendToSection(std::string& section, std::string_view text);
