#include "reference/data_sheet_logic.h"

#include <algorithm>

#include "base/cp1252_literal.h"

std::size_t SectionCount(std::string_view section) {
  return section.size() + static_cast<std::size_t>(std::count(section.begin(), section.end(), '\n')) + 1;
}

bool SectionCanBeStored(std::string_view section) {
  return SectionCount(section) + (kDataSheetSections - 1) < kDataSheetLimit;
}

StoredDataSheet StoreDataSheet(DataSheetSections& sections) {
  StoredDataSheet stored;
  std::size_t count = 0;
  for (std::string& section : sections) {
    std::string text = section.substr(0, kSectionReadLimit);
    const std::size_t before = count;
    count += SectionCount(text);
    if (text.find('|') != std::string::npos) {
      std::replace(text.begin(), text.end(), '|', '#');
      stored.flags |= kSheetBarReplaced;
    }
    if (count >= kDataSheetLimit) {
      section.clear();
      count = before;
      stored.flags |= kSheetSectionDropped;
    } else {
      stored.buffer += text;
    }
    stored.buffer += '|';
  }
  return stored;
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
