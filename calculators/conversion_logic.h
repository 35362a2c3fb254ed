// Unit conversion: the value typed into one field of a group is shown in every other unit of that group.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The edit field that last received the focus: the source of the next conversion. Lives for the whole run.
extern std::int32_t ConversionSourceField;

// The edit fields of the group that holds `fieldId` (temperature included); empty for other ids.
std::vector<int> ConversionGroupFields(int fieldId);

struct ConversionResult {
  std::vector<std::pair<int, std::string>> fieldTexts;  // fields to set, with their new texts
  std::string message;                                  // number-error message box text, or empty
};

// Converts from `sourceField`; `fieldTexts` holds the texts of the edit fields (a missing id is empty).
ConversionResult ConvertUnits(int sourceField, const std::map<int, std::string>& fieldTexts);
