/*
 * Converts the value in the source field into the other fields of its unit group. Temperature uses
 * fixed formulas. Every other group multiplies by the source unit's factor to reach the group's
 * first unit, then divides by each other unit's factor. Results are formatted with FormatG. A
 * non-numeric source or a non-finite result gives only the number-error message in the current
 * language.
 */
#include "calculators/conversion_logic.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "calculators/conversion_table.h"
#include "chemcore/field_text.h"
#include "chemcore/language.h"

std::int32_t ConversionSourceField = 0;

namespace {

constexpr std::size_t kFieldLength = 35;

std::string FieldText(const std::map<int, std::string>& texts, int id) {
  const auto it = texts.find(id);
  return it == texts.end() ? std::string() : ReadField(it->second, kFieldLength);
}

bool AllFinite(const std::vector<std::pair<int, double>>& values) {
  return std::all_of(values.begin(), values.end(), [](const auto& v) { return std::isfinite(v.second); });
}

// The two other temperatures, or nullopt when the source field's text is not a number.
std::optional<std::vector<std::pair<int, double>>> ConvertTemperature(int source,
                                                                      const std::map<int, std::string>& texts) {
  // found stays 0 unless the source field has text. In that case, if input still parses, the
  // switch returns an empty list.
  int found = 0;
  std::string input;
  for (const int id : kTemperatureFields) {
    input = FieldText(texts, id);
    if (!input.empty() && id == source) {
      found = id;
      break;
    }
  }
  const std::optional<double> value = ParseNumberField(input);
  if (!value) return std::nullopt;
  const double t = *value;
  switch (found) {
    case 101:
      // 9 * 0.2 is 9/5. Example: 300 in field 101 gives 26.85 in 102 and 80.33 in 103.
      return std::vector<std::pair<int, double>>{{102, t + -273.15}, {103, (t + -273.15) * 9.0 * 0.2 + 32.0}};
    case 102:
      return std::vector<std::pair<int, double>>{{101, t + 273.15}, {103, t * 9.0 * 0.2 + 32.0}};
    case 103:
      return std::vector<std::pair<int, double>>{{101, (t + -32.0) * 0.5555555555555555 + 273.15},
                                                 {102, (t + -32.0) * 0.5555555555555555}};
    default:
      return std::vector<std::pair<int, double>>{};
  }
}

// The other units of the source's group, or nullopt when the source's text is not a number.
std::optional<std::vector<std::pair<int, double>>> ConvertGroup(std::span<const ConversionUnit> group, int source,
                                                                const std::map<int, std::string>& texts) {
  const auto unit = std::find_if(group.begin(), group.end(), [&](const ConversionUnit& u) {
    return u.fieldId == source && !FieldText(texts, u.fieldId).empty();
  });
  // Returns an empty list, not nullopt, when the source is outside this group or empty, so
  // ConvertUnits goes on to the next group.
  if (unit == group.end()) return std::vector<std::pair<int, double>>{};
  const std::optional<double> value = ParseNumberField(FieldText(texts, source));
  if (!value) return std::nullopt;
  // Example in the length group: 2 in the field with factor 3 * kFoot gives a base of 1.8288. The
  // first field then shows 1.8288 and the kInch field shows 72.
  const double base = *value * unit->factor;
  std::vector<std::pair<int, double>> results;
  for (const ConversionUnit& other : group)
    if (other.fieldId != source) results.emplace_back(other.fieldId, base / other.factor);
  return results;
}

}  // namespace

std::vector<int> ConversionGroupFields(int fieldId) {
  if (std::find(kTemperatureFields.begin(), kTemperatureFields.end(), fieldId) != kTemperatureFields.end())
    return {kTemperatureFields.begin(), kTemperatureFields.end()};
  for (const auto group : kConversionGroups) {
    std::vector<int> ids;
    for (const ConversionUnit& unit : group) ids.push_back(unit.fieldId);
    if (std::find(ids.begin(), ids.end(), fieldId) != ids.end()) return ids;
  }
  return {};
}

ConversionResult ConvertUnits(int sourceField, const std::map<int, std::string>& fieldTexts) {
  std::optional<std::vector<std::pair<int, double>>> values;
  if (std::find(kTemperatureFields.begin(), kTemperatureFields.end(), sourceField) != kTemperatureFields.end()) {
    values = ConvertTemperature(sourceField, fieldTexts);
  } else {
    values = std::vector<std::pair<int, double>>{};
    for (const auto group : kConversionGroups) {
      values = ConvertGroup(group, sourceField, fieldTexts);
      // Stops at the first group that fails to parse or yields values. If none does, values stays
      // empty and no field changes, with no message.
      if (!values || !values->empty()) break;
    }
  }
  ConversionResult result;
  if (!values || !AllFinite(*values)) {
    result.message = LanguageCode == kLanguageNorwegian ? "TALLFEIL\n\n" : "NUMBER ERROR\n\n";
    return result;
  }
  for (const auto& [id, value] : *values) result.fieldTexts.emplace_back(id, FormatG(value));
  return result;
}
