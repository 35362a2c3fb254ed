#include "calculators/calculator_constants_logic.h"

#include "base/paths.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"

std::vector<std::string> CalcConstantValues;
std::int32_t CalcConstantIndex = -1;

std::vector<CalcConstant> ReadCalculatorConstants(const std::filesystem::path& path, int* error) {
  std::vector<CalcConstant> constants;
  const auto lines = ReadListFileLines(path, kListFileBufferSize, kAllPieces, error);
  if (!lines) return constants;
  for (const FileRecord& record : SplitRecords(*lines).records)
    constants.push_back({RecordLine(record, 1).substr(0, kCalcConstantValueLength), RecordLine(record, 2),
                         RecordLine(record, 3)});
  return constants;
}

std::vector<std::string> LoadCalculatorConstantList(const std::filesystem::path& folder, int* error) {
  std::vector<std::string> names;
  CalcConstantValues.clear();
  for (const CalcConstant& constant : ReadCalculatorConstants(folder / MapDataPath(kCalcConstantsFile, folder), error)) {
    CalcConstantValues.push_back(constant.value);
    if (LanguageCode == kLanguageEnglish) names.push_back(constant.englishName);
    if (LanguageCode == kLanguageNorwegian) names.push_back(constant.norwegianName);
  }
  return names;
}

std::optional<std::string> TakePendingConstant() {
  if (CalcConstantIndex < 0) return std::nullopt;
  const auto index = static_cast<std::size_t>(CalcConstantIndex);
  CalcConstantIndex = -1;
  if (index >= CalcConstantValues.size()) return std::nullopt;
  return CalcConstantValues[index];
}
