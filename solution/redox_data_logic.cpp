#include "solution/redox_data_logic.h"

#include "solution/electro_thermo_numbers_logic.h"

namespace {

constexpr std::size_t kNumberReadLength = 37;

// E0 (line 8) and temperature (line 9) must be empty or numbers.
std::string CheckNumbers(const std::vector<std::string>& lines) {
  for (const int line : {kRedoxPotentialLine, kRedoxLastLine})
    if (!IsEmptyOrNumber(lines[static_cast<std::size_t>(line - 1)].substr(0, kNumberReadLength)))
      return IllegalNumberMessage();
  return {};
}

}  // namespace

RecordListEditorConfig RedoxDataEditorConfig() {
  RecordListEditorConfig config;
  config.fileName = kRedoxDataFile;
  config.layout = ListFileLayout::RecordFile;
  config.keyLine = kRedoxEquationLine;
  config.recordLines = kRedoxLastLine;
  config.keyLength = 251;
  config.storedLengths = {219, kRedoxCommentLength, kRedoxCommentLength, 0, 0, 0, 0, kRedoxNumberLength,
                          kRedoxNumberLength};
  config.backslash = BackslashPolicy::BlankInPlace;
  config.writeBackKey = true;
  config.setsListChangedFlag = true;
  config.messages = &kEquationListMessages;
  config.check = CheckNumbers;
  return config;
}

std::vector<std::string> RedoxRecordLines(const RedoxDataFields& fields) {
  return {fields.equation, fields.commentEnglish, fields.commentNorwegian, "", "", "", "",
          WithoutBlanks(fields.potential), WithoutBlanks(fields.temperature)};
}

std::optional<HalfCell> FindHalfCell(const RecordListEditor& editor, const std::string& equation) {
  const auto lines = editor.FindRecord(equation, kRedoxPotentialLine);
  if (!lines) return std::nullopt;
  return HalfCell{(*lines)[kRedoxEquationLine], (*lines)[kRedoxPotentialLine]};
}
