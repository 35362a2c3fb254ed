/*
 * Parses the text of a search command into tag and value pairs, and from them into query entries,
 * one per slot. The whole text is first checked for where its separators stand; with no separator
 * at all, it yields only a key word. Otherwise each tag is looked up, its value checked and
 * prepared, and one entry per slot added under one group number. A failure formats an error text
 * where it has one and returns a code with an empty query.
 */
#include "reference/database_query_logic.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "chemcore/error_texts.h"
#include "chemcore/number_parser.h"
#include "chemcore/text_case.h"

namespace {

constexpr std::size_t kMaxSeparators = 35;
constexpr std::size_t kMaxEntries = 16;
constexpr std::size_t kMaxValueLength = 50;
// The largest finite float: numbers beyond it are refused as search numbers.
constexpr float kFloatLimit = 3.4028235e38f;

struct TagSlots {
  const char* tag;
  std::vector<int> slots;
  bool number;
  bool formula;
};

// A tag naming several slots gives one entry per slot; number marks values read as numbers, and
// formula marks values normalised as formulas.
const TagSlots kTags[] = {
    {"na", {7, 9, 3, 4}, false, false}, {"cas", {5}, false, false},  {"mf", {8}, false, false},
    {"sf", {11}, false, true},          {"qu", {39}, false, true},   {"co", {14}, false, false},
    {"in", {2}, false, false},          {"fm", {10}, true, false},   {"ir", {35, 36, 37}, true, false},
    {"de", {41}, true, false},          {"mp", {54}, true, false},   {"bp", {73}, true, false},
    {"ip", {88}, true, false},          {"?", {0}, false, false},
};

bool IsNumericSlot(int slot) {
  for (int n : {10, 35, 36, 37, 41, 45, 54, 73, 86, 88, 191}) {
    if (slot == n) return true;
  }
  return false;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

ChemDbQueryResult Fail(ChemDbQueryCode code, int textCode = 0, std::string_view extra = {}) {
  if (textCode) FormatErrorText(static_cast<ErrorTextCode>(textCode), extra);
  return {code, {}};
}

// A tag's slots: one of the named tags, or a whole number 1-199 read as "%d" reads it.
bool LookUpTag(std::string_view tag, TagSlots& found, ChemDbQueryCode& code) {
  for (const TagSlots& known : kTags) {
    if (tag == known.tag) {
      found = known;
      return true;
    }
  }
  // A tag opening with a sign or a digit is read by strtol, which stops at the first non-digit:
  // "7x" is slot 7, while "-3" or any number from kChemSlotCount up is refused.
  if (!tag.empty() && (tag.front() == '-' || tag.front() == '+' || (tag.front() >= '0' && tag.front() <= '9'))) {
    long slot = std::strtol(std::string(tag).c_str(), nullptr, 10);
    if (slot <= 0 || slot >= kChemSlotCount) {
      code = kQueryBadSlotNumber;
      return false;
    }
    found = {"", {static_cast<int>(slot)}, IsNumericSlot(static_cast<int>(slot)), false};
    return true;
  }
  code = kQueryUnknownTag;
  FormatErrorText(46, {});
  return false;
}

}  // namespace

bool ReadSearchNumber(std::string_view text, double& value) {
  if (CheckNumberRange(text, -kFloatLimit, kFloatLimit) > kRangeFractional) return false;
  const auto* first = text.data();
  // from_chars takes no leading '+', so it is passed over; all of the rest must be the number.
  if (!text.empty() && text.front() == '+') ++first;
  const auto result = std::from_chars(first, text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

ChemDbQueryResult ParseChemDbQuery(std::string_view command, std::string_view text, const ChemWriteOptions& options) {
  ChemDbQueryResult result;
  ChemDbQuery& query = result.query;
  query.wholeLine = command == "sk";

  // Separators: never two in a row, '\' at every odd place, at most 35.
  std::size_t separators = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' && text[i] != '|') continue;
    if (i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '|')) return Fail(kQueryAdjacentSeparators, 42);
    // Separators must alternate, '\' then '|': in "na\ETANOL|mp\-114" the '\' stand at counts 0
    // and 2 and the '|' at count 1.
    if (separators % 2 == 0 && text[i] == '|') return Fail(kQueryMisplacedBar, 43);
    ++separators;
  }
  // Eighteen tag-value pairs need 18 '\' and 17 '|', which makes 35.
  if (separators > kMaxSeparators) return Fail(kQueryTooManySeparators, 41, "18");
  if (separators == 0) {
    // Without separators, the first word after trimming is the key word: "  ETANOL X" gives
    // "ETANOL".
    const std::string_view word = Trim(text);
    query.keyWord = std::string(word.substr(0, word.find(' ')));
    return result;
  }

  std::vector<std::string_view> words;
  std::size_t start = 0;
  // Every separator ends a word, so words at even places are tags and those at odd places are
  // their values.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\\' || text[i] == '|') {
      words.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  for (std::size_t w = 0; w < words.size(); w += 2) {
    TagSlots tag;
    ChemDbQueryCode code = kQueryOk;
    if (!LookUpTag(words[w], tag, code)) return Fail(code);
    // A tag with nothing after it, as in "na\x|mp", has no value.
    if (w + 1 >= words.size() || words[w + 1].empty()) return Fail(kQueryMissingValue, 20);
    const std::string_view value = words[w + 1];
    if (value.size() > kMaxValueLength) return Fail(kQueryValueTooLong, 40, "50");
    std::string prepared(value);
    if (tag.formula) {
      bool ok = false;
      prepared = NormalisedFormula(prepared, options, &ok);
      if (!ok) return Fail(kQueryBadFormula);
      if (std::string(tag.tag) == "qu") prepared = StripFormulaCounts(prepared);
    }
    // The group counts tags, so the four entries of "na" share one group.
    const int group = query.groupCount++;
    for (int slot : tag.slots) {
      for (const QueryEntry& entry : query.entries) {
        // A slot may come only once across all tags: "na\x|3\y" fails because "na" already holds
        // slot 3.
        if (entry.slot == slot) return Fail(kQuerySlotTwice, 45);
      }
      // The 16-entry cap counts slots, not tags: "ir" alone takes three.
      if (query.entries.size() >= kMaxEntries) return Fail(kQueryTooManyEntries, 47);
      QueryEntry entry{slot, group, tag.number, query.wholeLine || tag.formula, prepared};
      if (IsNameSlot(slot)) ChangeCase(entry.value, 0);
      // A numeric value that does not read as a number does not fail the query; its entry is kept
      // and marked unmatchable.
      entry.unmatchable = entry.number && !ReadSearchNumber(entry.value, entry.numberValue);
      query.entries.push_back(std::move(entry));
    }
  }
  return result;
}
