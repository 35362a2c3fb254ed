#include "reference/data_sheet_logic.h"

#include <algorithm>

#include "base/cp1252_literal.h"

std::size_t SectionCount(std::string_view section) {
  return section.size() + static_cast<std::size_t>(std::count(section.begin(), section.end(), '\n')) + 1;
}

bool SectionCanBeStored(std::string_view section) {
  return SectionCount(section) + (kDataSheetSections - 1) < kDataSheetLimit;
}

namespace {

// The sections' names as the window labels them ("Risikosetninger").
const char* const kDataSheetSectionNames[kDataSheetSections] = {
    "Instruksjon til helsepersonell", "Risikosetninger", "Sikkerhetssetninger", "Helsefare",
    "Brann/fare", "F\xF8rstehjelp", "Forebyggende tiltak", "Lagring", "Destruering", "Annet"};

// The sections joined, each followed by '|'; a section with text past the count is noted, and left out when
// `fit`.
StoredDataSheet JoinSections(const DataSheetSections& sections, bool fit) {
  StoredDataSheet stored;
  std::size_t count = 0;
  for (int k = 0; k < kDataSheetSections; ++k) {
    std::string text = sections[static_cast<std::size_t>(k)].substr(0, kSectionReadLimit);
    const std::size_t before = count;
    count += SectionCount(text);
    if (text.find('|') != std::string::npos) {
      std::replace(text.begin(), text.end(), '|', '#');
      stored.flags |= kSheetBarReplaced;
    }
    if (count >= kDataSheetLimit) {
      count = before;
      if (!text.empty()) {
        stored.flags |= kSheetSectionDropped;
        stored.dropped.push_back(k);
      }
      if (fit) text.clear();
    }
    stored.buffer += text;
    stored.buffer += '|';
  }
  return stored;
}

}  // namespace

StoredDataSheet StoreDataSheet(const DataSheetSections& sections) { return JoinSections(sections, false); }

StoredDataSheet FitDataSheet(std::string_view buffer) { return JoinSections(LoadDataSheet(buffer), true); }

std::string DataSheetToStore(std::string_view buffer, int flags) {
  return (flags & kSheetSectionDropped) != 0 ? FitDataSheet(buffer).buffer : std::string(buffer);
}

std::string UnstoredSheetTextMessage(const StoredDataSheet& stored) {
  if (stored.dropped.empty()) return {};
  std::string names;
  for (const int k : stored.dropped) names += (names.empty() ? "" : ", ") + std::string(kDataSheetSectionNames[k]);
  return "TEKSTOVERSKRIDELSE\n\nTeksten i " + names +
         " f\xE5r ikke plass i databladet.\nDen blir st\xE5" "ende til posten lagres; da blir du spurt\nom den skal "
         "fjernes.";
}

DataSheetSections LoadDataSheet(std::string_view buffer) {
  DataSheetSections sections;
  const std::string_view head = buffer.substr(0, kDataSheetLimit);
  if (head.find_first_not_of(' ') == std::string_view::npos) return sections;
  std::size_t start = 0;
  for (std::string& section : sections) {
    if (start > buffer.size()) break;
    const auto bar = buffer.find('|', start);
    const auto end = bar == std::string_view::npos ? buffer.size() : bar;
    section = std::string(buffer.substr(start, end - start));
    start = end + 1;
  }
  return sections;
}

DataSheetSections DataSheetTemplate() {
  DataSheetSections sections;
  sections[3] = "GENERELT> ØYE> SVELGING> INNÅNDING> HUDKONTAKT>"_cp;
  sections[5] = "ØYE> SVELGING> INNÅNDING> HUDKONTAKT>"_cp;
  sections[8] = "AVFALLSGRUPPE> SPILL/SØL>"_cp;
  return sections;
}

std::string SymbolCode(std::string_view entry) {
  for (std::size_t place : {std::size_t{1}, std::size_t{2}}) {
    if (entry.size() > place && entry[place] == '-') return std::string(entry.substr(0, place));
  }
  return {};
}

std::string StoredHazardCode(std::string_view code, bool plusAsX) {
  std::string stored(code);
  if (plusAsX && stored.size() == 2 && stored[1] == '+') stored[1] = 'x';
  return stored;
}

bool AppendToSection(std::string& section, std::string_view text) {
  if (section.size() + text.size() > 3995) return false;
  section += text;
  return true;
}
