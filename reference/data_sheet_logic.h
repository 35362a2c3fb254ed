// The risk/safety data sheet as the editor handles it: ten sections joined into one text, each followed by
// '|', kept below 3990 characters as the editor counts them; the hazard-symbol entries "code-description".
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr int kDataSheetSections = 10;
using DataSheetSections = std::array<std::string, kDataSheetSections>;

inline constexpr std::size_t kDataSheetLimit = 3990;
inline constexpr std::size_t kSectionReadLimit = 3989;

// Result flags of a store: 1 a '|' became '#', 2 a section was emptied because the text grew too long.
inline constexpr int kSheetBarReplaced = 1;
inline constexpr int kSheetSectionDropped = 2;

struct StoredDataSheet {
  std::string buffer;
  int flags = 0;
};
inline constexpr const char* kSheetTooMuchText = "TEKSTOVERSKRIDELSE\n\nOverskridelse av lovlig tekstmengde!";

// What a section counts towards kDataSheetLimit: its length, its line feeds once more, and its '|'.
std::size_t SectionCount(std::string_view section);
// True when the section fits the sheet with the other sections empty.
bool SectionCanBeStored(std::string_view section);

// Joins the sections (each read up to 3989 characters): a '|' becomes '#'; a section that would bring the
// count (length, line feeds and one per section) to 3990 or more is emptied, in `sections` too (the
// others stay as they are).
StoredDataSheet StoreDataSheet(DataSheetSections& sections);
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
