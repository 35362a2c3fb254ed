/*
 * Configures the record list editor for each reference file, checks field texts before a record is
 * stored, and builds record lines in the order the editors' layout tables show. Each configuration
 * starts from one in-place file set-up named by kind and language, then sets per-line stored
 * lengths, with 0 for a line written empty. Checks return Norwegian text when languageCode is
 * kLanguageNorwegian and English otherwise; an empty message lets the record be stored.
 */
#include "reference/spectrum_reference_editors_logic.h"

#include "base/cp1252_literal.h"
#include "base/numbers.h"
#include "chemcore/formula_mass.h"
#include "chemcore/formula_parser.h"
#include "chemcore/language.h"
#include "chemcore/number_parser.h"
#include "chemcore/stored_lengths.h"
#include "chemcore/text_words.h"
#include "reference/spectrum_reference_files_logic.h"

namespace {

constexpr int kIrRecordLines = 19;
constexpr int kMsRecordLines = 9;
constexpr int kNmrRecordLines = 49;
// Tolerance and shift values below -1000 or above 1000 fail.
constexpr double kShiftLimit = 1000;

const ListEditorMessages kElementListMessages = {
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!",
    "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!"_cp,
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box element!\n\n",
    "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen et element\nsom fra før befinner seg i listen!\n\n"_cp,
};
// The MS editor's list: the same highlight texts, with the duplicate texts naming a formula.
const ListEditorMessages kFormulaListMessages = {
    kElementListMessages.selectionEnglish, kElementListMessages.selectionNorwegian,
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box formula!\n\n",
    "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen en formel\nsom fra før befinner seg i listen!\n\n"_cp,
};

struct CheckText {
  const char* norwegian;
  const char* english;
  // Any code other than kLanguageNorwegian gets the English text.
  std::string In(int languageCode) const { return languageCode == kLanguageNorwegian ? norwegian : english; }
};
constexpr CheckText kNumberError{"TALLFEIL\n\n", "NUMBER ERROR\n\n"};
constexpr CheckText kMissingWaveNumber{"MANGLENDE BØLGETALL\n\n"_cp, "MISSING WAVE NUMBER(S)\n\n"};
constexpr CheckText kTooLow{"FOR LAV TALLVERDI\n\n", "NUMBER TO LOW \n\n"};
constexpr CheckText kFormulaError{"FORMELFEIL\n\n", "FORMULA ERROR\n\n"};
constexpr CheckText kNegativeTolerance{"+/- FELTET SKAL INNEHOLDE ET POSITIVT TALL\n\n",
                                       "THE +/- FIELD CAN'T CONTAIN A NEGATIVE NUMBER\n\n"};
constexpr CheckText kOutOfRange{"FOR HØY/LAV TALLVERDI\n\n"_cp, "NUMBER TO HIGH/LOW \n\n"};

std::string WithoutBlanks(const std::string& text) {
  // Characters past the first 35 are dropped before the blanks are removed; the NMR check uses
  // this same cut.
  std::string result = text.substr(0, kIrRangeLength);
  RemoveBlanks(result);
  return result;
}

// A number field as the checks read it: nullopt for a number error (the parser refuses it, or it reads as a
// value while its decimal text reads 0).
std::optional<double> NumberOf(const std::string& text) {
  std::string whole = text, cleaned;
  char next = 0;
  NumberTypeClass typeClass = 1;
  int position = 0;
  double value = 0;
  if (ParseNumber(whole, cleaned, kNumberWholeText, kNumberDoubleLimits, next, typeClass, position, value) != 0)
    return std::nullopt;
  // The record loaders read numbers with ReadDecimalText, so a nonzero value they would read back
  // as 0 is refused.
  if (value != 0 && ReadDecimalText(text) == 0) return std::nullopt;
  return value;
}

// All three files share this set-up; the callers then override lengths, key length or messages.
RecordListEditorConfig ReferenceEditorConfig(SpectrumReferenceKind kind, int languageCode, int lines) {
  return InPlaceRecordFileConfig(SpectrumReferenceFileName(kind, languageCode), lines, kReferenceTextLength,
                                 kElementListMessages);
}

}  // namespace

RecordListEditorConfig IrBandEditorConfig(int languageCode) {
  RecordListEditorConfig config = ReferenceEditorConfig(SpectrumReferenceKind::IrBands, languageCode, kIrRecordLines);
  config.storedLengths.assign(3, kReferenceTextLength);
  config.storedLengths.resize(kIrRecordLines, kIrRangeLength);
  config.storedLengths[1] = 0;
  return config;
}

RecordListEditorConfig MsFragmentEditorConfig(int languageCode) {
  RecordListEditorConfig config =
      ReferenceEditorConfig(SpectrumReferenceKind::MsFragments, languageCode, kMsRecordLines);
  config.keyLength = kMsFormulaLength;
  config.storedLengths = {kMsFormulaLength, kReferenceTextLength, 0, kReferenceTextLength, 0, 0, 0, 0, 0};
  config.messages = &kFormulaListMessages;
  return config;
}

RecordListEditorConfig NmrShiftEditorConfig(int languageCode, int spectrumKind) {
  const SpectrumReferenceKind kind =
      spectrumKind == kSpectrumKindCarbon ? SpectrumReferenceKind::CarbonShifts : SpectrumReferenceKind::ProtonShifts;
  RecordListEditorConfig config = ReferenceEditorConfig(kind, languageCode, kNmrRecordLines);
  config.storedLengths.assign(kNmrRecordLines - 1, kReferenceTextLength);
  config.storedLengths.push_back(0);
  return config;
}

IrRangeCheck CheckIrRanges(const IrRanges& ranges, int languageCode) {
  IrRangeCheck result{{}, ranges};
  std::array<double, kIrRangeFields> values{};
  // First pass: each pair is validated; blank sides leave their values at 0.
  for (int pair = 0; pair < kIrRangeFields / 2; ++pair) {
    const CheckText* failure = nullptr;
    int filled = 0;
    for (int side = 0; side < 2; ++side) {
      const int field = 2 * pair + side;
      const std::string text = WithoutBlanks(ranges[field]);
      // A blank side is skipped and not counted as filled.
      if (text.empty()) continue;
      ++filled;
      const auto value = NumberOf(text);
      // Both sides are checked, so when both fail the upper side's message is the one kept.
      if (!value) {
        failure = &kNumberError;
      } else if (*value < 0) {
        failure = &kTooLow;
      } else {
        values[field] = *value;
      }
    }
    // Exactly one filled side fails; two blank sides pass as an unused band.
    if (!failure && filled == 1) failure = &kMissingWaveNumber;
    if (failure) {
      result.message = failure->In(languageCode);
      result.ranges = ranges;
      return result;
    }
  }
  // Runs only when every pair passed. Lower "3000", upper "2800": 2800 < 3000, so the lower field
  // gets "2800" and the upper "3000". Equal values and blank pairs (both 0) are not exchanged, and
  // unexchanged texts keep their blanks.
  for (int pair = 0; pair < kIrRangeFields / 2; ++pair) {
    if (values[2 * pair + 1] >= values[2 * pair]) continue;
    result.ranges[2 * pair] = WithoutBlanks(ranges[2 * pair + 1]);
    result.ranges[2 * pair + 1] = WithoutBlanks(ranges[2 * pair]);
  }
  return result;
}

MsFormulaCheck CheckMsFormula(const std::string& formula, int languageCode) {
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  float charge = 0, value = 0;
  // Only the first 78 characters are parsed.
  std::string text = formula.substr(0, kMsFormulaLength);
  constexpr std::uint8_t kParseType = 3;
  const float mass = ParseFormula(counts, kParseNormal, text, flags, 0, kParseType, kind, charge, value);
  // A result of -1 or below is taken as a parse failure; the mass text is then empty.
  if (mass <= -1.0f) return {kFormulaError.In(languageCode), {}};
  // "%f" writes six decimals.
  return {{}, FormatPrintf("%f", ParsedFormulaMass(counts, kParseType, kind, charge, mass))};
}

std::string CheckNmrFields(const std::string& tolerance, const std::vector<std::string>& shifts, int languageCode) {
  std::string message;
  // Each step may overwrite message, so a later failure wins: tolerance "-5" with a shift "abc"
  // returns the number error from the shift.
  auto check = [&](const std::string& field, bool isTolerance) {
    const std::string text = WithoutBlanks(field);
    if (text.empty()) return;
    const auto value = NumberOf(text);
    if (!value) message = kNumberError.In(languageCode);
    if (value && (*value < -kShiftLimit || *value > kShiftLimit)) message = kOutOfRange.In(languageCode);
    if (value && isTolerance && *value < 0) message = kNegativeTolerance.In(languageCode);
  };
  check(tolerance, true);
  for (const std::string& shift : shifts) check(shift, false);
  return message;
}

std::string IrTextTooLongMessage() {
  // The texts name the limits from the constants: 251 for assignment or comment, 35 for a wave
  // number field.
  const std::string text = std::to_string(kReferenceTextLength), range = std::to_string(kIrRangeLength);
  return TextTooLongMessage(text + " characters in the assignment or the comment\nand " + range +
                                " in a wave number field!",
                            text + " tegn i tilordningen eller kommentaren\nog " + range + " i et b\xF8lgetallfelt!");
}

std::string MsTextTooLongMessage() {
  const std::string formula = std::to_string(kMsFormulaLength), text = std::to_string(kReferenceTextLength);
  return TextTooLongMessage(formula + " characters in the isotope formula\nand " + text + " in the assignment!",
                            formula + " tegn i isotopformelen\nog " + text + " i tilordningen!");
}

std::vector<std::string> IrBandRecordFields(const std::string& assignment, const std::string& comment,
                                            const IrRanges& ranges) {
  std::vector<std::string> fields{assignment, "", comment};
  fields.insert(fields.end(), ranges.begin(), ranges.end());
  return fields;
}

std::vector<std::string> MsFragmentRecordFields(const std::string& formula, const std::string& mass,
                                                const std::string& assignment) {
  std::vector<std::string> fields{formula, mass, "", assignment};
  fields.resize(kMsRecordLines);
  return fields;
}

std::vector<std::string> NmrShiftRecordFields(const std::string& assignment, const std::string& comment,
                                              const std::string& tolerance, const std::vector<std::string>& shifts) {
  std::vector<std::string> fields{assignment, comment, tolerance};
  fields.insert(fields.end(), shifts.begin(), shifts.end());
  fields.resize(kNmrRecordLines);
  return fields;
}
