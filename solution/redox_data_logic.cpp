/*
 * Configures the list editor for redox.dat and turns typed fields into the nine lines of a record.
 * CheckFields is installed as the config's check. It returns a message in the current language for
 * the first problem it finds, or an empty string when the record may be stored.
 */
#include "solution/redox_data_logic.h"

#include "chemcore/language.h"
#include "chemcore/stored_lengths.h"
#include "solution/electro_thermo_numbers_logic.h"

namespace {

// Only this many leading characters of E0 and the temperature are tested as a number.
constexpr std::size_t kNumberReadLength = 37;
// The equation as the electrochemistry rows read it, so a stored half cell is used whole.
const std::vector<std::size_t> kStoredLengths = {kRedoxEquationLength, kRedoxCommentLength, kRedoxCommentLength,
                                                 0, 0, 0, 0, kRedoxNumberLength, kRedoxNumberLength};

std::string InLanguage(const char* english, const char* norwegian) {
  // Any language other than English gets the Norwegian text.
  return LanguageCode == kLanguageEnglish ? english : norwegian;
}

// A record must have an equation, every field must fit what is stored of it (no silent cut), and E0 (line 8)
// and the temperature (line 9) must be empty or numbers.
std::string CheckFields(const std::vector<std::string>& lines) {
  const std::string& equation = lines[kRedoxEquationLine - 1];
  // An equation of only blanks counts as empty.
  if (equation.find_first_not_of(' ') == std::string::npos)
    return InLanguage("EMPTY EQUATION\n\nThe equation field must hold a half reaction!",
                      "TOM LIGNING\n\nLigningsfeltet m\xE5 inneholde en halvreaksjon!");
  if (!FitsStoredLengths(lines, kStoredLengths)) {
    const std::string equation = std::to_string(kRedoxEquationLength), comment = std::to_string(kRedoxCommentLength);
    const std::string number = std::to_string(kRedoxNumberLength);
    return TextTooLongMessage(
        equation + " characters in the equation,\n" + comment + " in a comment and " + number + " in a number field!",
        equation + " tegn i ligningen,\n" + comment + " i en kommentar og " + number + " i et tallfelt!");
  }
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
  config.storedLengths = kStoredLengths;
  config.backslash = BackslashPolicy::BlankInPlace;
  config.writeBackKey = true;
  config.setsListChangedFlag = true;
  config.messages = &kEquationListMessages;
  config.check = CheckFields;
  return config;
}

std::vector<std::string> RedoxRecordLines(const RedoxDataFields& fields) {
  return {fields.equation, fields.commentEnglish, fields.commentNorwegian, "", "", "", "",
          WithoutBlanks(fields.potential), WithoutBlanks(fields.temperature)};
}

HalfCell HalfCellOfRecord(const std::vector<std::string>& lines) {
  // This indexes by the line numbers themselves, so `lines` needs at least kRedoxPotentialLine + 1
  // entries.
  return {lines[kRedoxEquationLine], lines[kRedoxPotentialLine]};
}
