// The seven acid-base indicators of the indicators chart, in row order: name labels 102-108 beside range
// labels 110-116.
#pragma once

#include <array>
#include <string_view>

struct IndicatorRow {
  int nameLabelId;
  int rangeLabelId;
  std::string_view norwegianName;  // as the template shows it, trailing blanks included
  std::string_view englishName;
  std::string_view range;          // colour-change range in pH, the same in both languages
};

extern const std::array<IndicatorRow, 7> kIndicators;

// The name shown for `languageCode`: English when it is 44.
std::string_view IndicatorName(const IndicatorRow& row, int languageCode);
