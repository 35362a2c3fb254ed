// What the chemical database dialog computes without a window: which field shows which record slot, what a
// write takes from the fields, the numeric search properties, the query built from the six search fields, and
// its option settings brought into range.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "reference/database_record_logic.h"

// The 40 record fields of the dialog and the slot each shows.
struct RecordField {
  int id;
  int slot;
};
inline constexpr RecordField kRecordFields[] = {
    {10017, 3},   {10035, 4},   {10018, 5},   {10083, 7},   {10034, 8},   {10020, 10},  {10028, 14},
    {10029, 22},  {10053, 27},  {10110, 40},  {10109, 41},  {10131, 44},  {10130, 45},  {10024, 53},
    {10021, 54},  {10025, 72},  {10022, 73},  {10116, 85},  {10107, 86},  {10026, 87},  {10023, 88},
    {10240, 157}, {10227, 159}, {10187, 160}, {10155, 175}, {10140, 180}, {10077, 181}, {10033, 182},
    {10032, 183}, {10030, 184}, {10031, 185}, {10136, 187}, {10135, 188}, {10134, 189}, {10123, 190},
    {10124, 191}, {10086, 193}, {10087, 194}, {10132, 195}, {10153, 196},
};

inline constexpr std::size_t kRecordFieldCount = std::size(kRecordFields);
// The hazard-code slots in HazardCodes order: health, fire, environment.
inline constexpr int kHazardSlots[] = {chem_slot::kHealthHazard, chem_slot::kFireHazard, chem_slot::kEnvironmentHazard};
inline constexpr std::size_t kHazardCodeCount = std::size(kHazardSlots);

// The slots the dialog writes: those of its fields, the hazard codes and the slots computed from the formula.
// The others are not shown and keep what the record holds.
ChemSlotSet DialogRecordSlots();

// What the dialog holds of a record: the texts of its fields in kRecordFields order, then the hazard codes.
using RecordFieldTexts = std::array<std::string, kRecordFieldCount + kHazardCodeCount>;

// Puts the dialog's texts `now` into the record's slots. A text the user did not change (still what `shown`
// holds, as the dialog showed `stored`) puts the slot as `stored` holds it, in full: a hazard code the dialog
// shows by its first three characters keeps the rest. The write's own rules apply to both alike.
void RecordFromFieldTexts(ChemRecord& record, const RecordFieldTexts& now, const RecordFieldTexts& shown,
                          const ChemRecord& stored);

// Whether save and overwrite may write the record: its name shows a character (ShowsNothing1252).
bool HasRecordName(const ChemRecord& record);

// The properties of the numeric search, in combo order (property number = index + 1), with their tags and
// the unit shown after the value: a raised mark before it, the unit, a raised mark after it.
struct NumericProperty {
  const char* text;
  const char* tag;
  std::array<const char*, 3> unit;
};
inline constexpr NumericProperty kNumericProperties[] = {
    {"Formelmasse", "fm\\", {"", "g/mol", ""}}, {"Smeltepunkt", "mp\\", {"o", "C", ""}},
    {"Kokepunkt", "bp\\", {"o", "C", ""}},      {"Tetthet", "de\\", {"", "kg/dm", "3"}},
    {"Tetthet(Luft=1)", "45\\", {"", "", ""}},   {"Flammepunkt", "ip\\", {"o", "C", ""}},
    {"Damptrykk", "86\\", {"", "kPa", ""}},     {"Permittivitet", "191\\", {"", "", ""}},
};
inline constexpr int kNumericPropertyCount = 8;

// The six search texts in query order: name, CAS number, label, formula, first and second numeric value.
using SearchTexts = std::array<std::string, 6>;
inline constexpr std::size_t kMaxSearchText = 48;

enum class SearchQueryStatus { kOk, kNoSearchData, kReservedCharacters, kTooLong };
struct SearchQuery {
  SearchQueryStatus status = SearchQueryStatus::kOk;
  std::string text;  // "s na\ETANOL|mp\-114  "
};
// formulaMode 0 "mf\", 1 "sf\", 2 "qu\"; a field takes part when it holds a character other than a blank.
SearchQuery BuildSearchQuery(const SearchTexts& texts, bool wholeWords, int formulaMode, int property1,
                             int property2);
// True when some field holds a character other than a blank.
bool HasSearchData(const SearchTexts& texts);

// The dialog's options as read from the settings: values out of range become their defaults.
struct DatabaseDialogOptions {
  std::int32_t formulaSearchMode;
  std::int32_t noDeleteWarning;
  std::int32_t saveAfterRecord;
  std::int32_t wholeWordSearch;
  std::int32_t autoFormulaMass;
  std::int32_t property1;
  std::int32_t property2;
};
DatabaseDialogOptions NormaliseDatabaseDialogOptions(DatabaseDialogOptions options);
