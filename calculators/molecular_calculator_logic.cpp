#include "calculators/molecular_calculator_logic.h"

#include <iterator>
#include <utility>

#include "base/table_rows.h"
#include "chemcore/error_texts.h"
#include "chemcore/field_text.h"
#include "chemcore/formula_parser.h"
#include "chemcore/language.h"
#include "chemcore/result_texts.h"
#include "chemcore/stored_lengths.h"

namespace {

constexpr int kRecordLines = 9;
constexpr std::uint8_t kFillCounts = 3;
constexpr ErrorTextCode kUnspecifiedError = 99;

constexpr std::string_view kExamples[] = {"H2SO4", "H[2]2SO4", "2gH2SO4", "2mH2SO4", "2gS,H2SO4", "2mS,H2SO4"};
constexpr int kFirstExampleButton = 104;

// The parse the molecular calculator and the named-formula editor make; the result is above -1 on success.
float ParseForResult(std::string formula, FormulaCounts& counts, IsotopeFlags& flags, FormulaResultKind& kind,
                     float& value) {
  float charge = 0.0f;
  // The charge the parser reports is discarded.
  return ParseFormula(counts, kParseNormal, formula, flags, 0, kFillCounts, kind, charge, value);
}

std::string CheckNamedFormula(const std::vector<std::string>& fields) {
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  float value = 0.0f;
  const std::string formula = ReadField(fields[kNamedFormulaLine - 1], kFormulaNameLength);
  if (ParseForResult(formula, counts, flags, kind, value) <= -1.0f)
    return LanguageCode == kLanguageNorwegian ? "FORMELFEIL\n\n" : "FORMULA ERROR\n\n";
  // A formula that parses is far shorter than the 219 characters stored of it; the name is stored up to 251.
  if (fields[kFormulaNameLine - 1].size() <= kFormulaNameLength) return {};
  // The message quotes the limit, e.g. "251 characters in the name!".
  const std::string length = std::to_string(kFormulaNameLength);
  return TextTooLongMessage(length + " characters in the name!", length + " tegn i navnet!");
}

}  // namespace

MolecularResult CalculateMolecule(std::string_view fieldText) {
  // E.g. " H2 SO4 " is cut to 78 characters and then loses its blanks, giving "H2SO4".
  return DescribeFormula(RemoveBlanksAndControls(ReadField(fieldText, kMolecularFormulaLength)));
}

MolecularResult DescribeFormula(std::string formula) {
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  float value = 0.0f;
  MolecularResult result;
  const float amount = ParseForResult(std::move(formula), counts, flags, kind, value);
  if (amount > -1.0f) {
    result.parsed = true;
    FormatAmountLine(kind, value, amount, result.resultLine);
    std::string table;
    // The composition is formatted into an empty buffer and its rows are broken with CR LF.
    result.table = BreakTableRows(FormatComposition(counts, table, flags, kCompositionTable));
  } else {
    // The failed parse's error text is copied here, before it is replaced below.
    result.resultLine = LastErrorText;
  }
  // This runs after both outcomes, so LastErrorText always ends as the unspecified error.
  FormatErrorText(kUnspecifiedError, "");
  return result;
}

std::string_view MolecularExample(int buttonId) {
  // E.g. button 106 gives index 2, "2gH2SO4"; ids below 104 or above 109 give an empty view.
  const int index = buttonId - kFirstExampleButton;
  if (index < 0 || index >= static_cast<int>(std::size(kExamples))) return {};
  return kExamples[index];
}

std::string NamedFormulaFileName() {
  // Only Norwegian (47) takes the Norwegian file; every other language gets the English one.
  return LanguageCode == kLanguageNorwegian ? "dats\\datfiles\\atomdata\\nomolclc.dat"
                                            : "dats\\datfiles\\atomdata\\enmolclc.dat";
}

RecordListEditorConfig NamedFormulaEditorConfig() {
  RecordListEditorConfig config;
  config.fileName = NamedFormulaFileName();
  config.layout = ListFileLayout::RecordFile;
  config.keyLine = kFormulaNameLine;
  config.recordLines = kRecordLines;
  config.keyLength = kFormulaNameLength;
  // Lines without a set length keep 0; only the name (251) and the formula (219) get limits.
  config.storedLengths.assign(kRecordLines, 0);
  config.storedLengths[kFormulaNameLine - 1] = kFormulaNameLength;
  config.storedLengths[kNamedFormulaLine - 1] = kStoredFormulaLength;
  config.backslash = BackslashPolicy::BlankInPlace;
  config.writeBackKey = true;
  // The check runs on the editor's fields and blocks storing when it returns a message.
  config.check = CheckNamedFormula;
  return config;
}

std::vector<std::string> NamedFormulaFields(const std::string& name, const std::string& formula) {
  // Nine empty lines, each placed at its line number minus 1.
  std::vector<std::string> fields(kRecordLines);
  fields[kFormulaNameLine - 1] = name;
  fields[kNamedFormulaLine - 1] = formula;
  return fields;
}

NamedFormula NamedFormulaOfRecord(const std::vector<std::string>& lines) {
  // Unlike the editor's fields, record lines are indexed by their line number, so lines must hold
  // at least 7 entries.
  return {lines[kFormulaNameLine], lines[kNamedFormulaLine]};
}
