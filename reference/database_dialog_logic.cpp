/*
 * Turns the chemical database dialog's field texts and settings into record slots, search queries
 * and in-range options, without a window. RecordFromFieldTexts writes only the slots that
 * DialogRecordSlots covers. BuildSearchQuery joins the non-blank search fields into one command
 * line, and HasSearchData applies the same non-blank test.
 */
#include "reference/database_dialog_logic.h"

#include "base/cp1252.h"

namespace {

bool HasNonBlank(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

// Keeps a value only inside the closed range [first, last]; anything else becomes `otherwise`.
int InRange(int value, int first, int last, int otherwise) { return value >= first && value <= last ? value : otherwise; }

}  // namespace

ChemSlotSet DialogRecordSlots() {
  ChemSlotSet slots;
  for (const RecordField& field : kRecordFields) slots.set(static_cast<std::size_t>(field.slot));
  // The formula-derived slots are included so a write replaces them too, although no field shows
  // them.
  for (const int slot : {chem_slot::kHealthHazard, chem_slot::kFireHazard, chem_slot::kEnvironmentHazard,
                         chem_slot::kFormulaMass, chem_slot::kNormalisedFormula, chem_slot::kElementFormula}) {
    slots.set(static_cast<std::size_t>(slot));
  }
  return slots;
}

void RecordFromFieldTexts(ChemRecord& record, const RecordFieldTexts& now, const RecordFieldTexts& shown,
                          const ChemRecord& stored) {
  for (std::size_t i = 0; i < now.size(); ++i) {
    // Indexes past the 40 fields map onto the hazard slots in order, so i = 40 is the health
    // hazard.
    const auto slot = static_cast<std::size_t>(i < kRecordFieldCount ? kRecordFields[i].slot
                                                                     : kHazardSlots[i - kRecordFieldCount]);
    // An unchanged field keeps the stored slot whole, not the shortened text the dialog displayed.
    record.slots[slot] = now[i] == shown[i] ? stored.slots[slot] : now[i];
  }
}

bool HasRecordName(const ChemRecord& record) { return !ShowsNothing1252(record.slots[chem_slot::kName]); }

bool HasSearchData(const SearchTexts& texts) {
  for (const auto& text : texts) {
    if (HasNonBlank(text)) return true;
  }
  return false;
}

SearchQuery BuildSearchQuery(const SearchTexts& texts, bool wholeWords, int formulaMode, int property1,
                             int property2) {
  static constexpr const char* kFormulaTags[] = {"mf\\", "sf\\", "qu\\"};
  // Property numbers are 1-based; an out-of-range property1 falls back to property 1 and property2
  // to property 2.
  const std::array<const char*, 6> tags = {
      "na\\", "cas\\", "181\\", kFormulaTags[InRange(formulaMode, 0, 2, 0)],
      kNumericProperties[InRange(property1, 1, kNumericPropertyCount, 1) - 1].tag,
      kNumericProperties[InRange(property2, 1, kNumericPropertyCount, 2) - 1].tag};
  SearchQuery query;
  query.text = wholeWords ? "sk " : "s ";
  bool first = true;
  bool tooLong = false;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Length is checked before the blank test, so even an all-blank overlong field raises
    // kTooLong.
    if (texts[i].size() > kMaxSearchText) tooLong = true;
    if (!HasNonBlank(texts[i])) continue;
    if (texts[i].find_first_of("\\|") != std::string::npos) query.status = SearchQueryStatus::kReservedCharacters;
    if (!first) query.text += '|';
    query.text += tags[i] + texts[i];
    first = false;
  }
  if (first) query.status = SearchQueryStatus::kNoSearchData;
  // The statuses rank as no data, then reserved characters, then too long.
  if (query.status == SearchQueryStatus::kOk && tooLong) query.status = SearchQueryStatus::kTooLong;
  // For example, name "ETANOL" and second value "-114" with property2 = 2 give "s
  // na\ETANOL|mp\-114  ".
  query.text += "  ";
  return query;
}

DatabaseDialogOptions NormaliseDatabaseDialogOptions(DatabaseDialogOptions options) {
  options.formulaSearchMode = InRange(options.formulaSearchMode, 0, 2, 0);
  options.noDeleteWarning = InRange(options.noDeleteWarning, 0, 1, 0);
  options.saveAfterRecord = InRange(options.saveAfterRecord, 0, 1, 1);
  options.wholeWordSearch = InRange(options.wholeWordSearch, 0, 1, 0);
  options.autoFormulaMass = InRange(options.autoFormulaMass, 0, 1, 1);
  // Both properties must be in range and differ; otherwise both reset to the pair 1 and 2.
  if (InRange(options.property1, 1, kNumericPropertyCount, 0) == 0 ||
      InRange(options.property2, 1, kNumericPropertyCount, 0) == 0 || options.property1 == options.property2) {
    options.property1 = 1;
    options.property2 = 2;
  }
  return options;
}
