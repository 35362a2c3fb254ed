/*
 * Builds the solubility editor's config, record lines and checks, and provides the messages and
 * the length check shared with the acid constants editor. CheckSolubilityRecord collects every
 * refusal instead of stopping at the first. It checks the dissociation of formula into cation,
 * anion and water under the given limits, Ksp as a positive number, the temperature as any number,
 * and the stored length of all nine lines. An empty list means the record may be stored.
 */
#include "solution/solubility_data_logic.h"

#include "base/cp1252_literal.h"
#include "chemcore/field_text.h"
#include "chemcore/stored_lengths.h"
#include "chemcore/text_words.h"
#include "solution/dissociation_messages_logic.h"

namespace {

constexpr int kRecordLines = 9;
constexpr const char* kSolubilityFileName = "dats\\datfiles\\atomdata\\solprod.dat";

// A non-empty number field must be a number; `positive` also refuses 0 and below.
bool NumberFieldValid(const std::string& text, bool positive) {
  // An empty field is accepted, and a field that does not parse is refused.
  if (text.empty()) return true;
  const std::optional<double> value = ParseNumberField(text);
  // With `positive` set, 0 and negative values are refused; without it, any parsed value passes.
  return value && (!positive || *value > 0.0);
}

// What "solprod.dat" and "acconst.dat" store of lines 1-9.
const std::vector<std::size_t> kEquilibriumRecordLengths = {
    kRecordFieldLength, kRecordNameLength,  kRecordNameLength,  kRecordNameLength, kRecordFieldLength,
    kRecordFieldLength, kRecordFieldLength, kRecordFieldLength, kRecordFieldLength};

}  // namespace

const ListEditorMessages kSolubilityDataMessages{
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!",
    "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!"_cp,
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box formula!\n\n",
    "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen en formel\nsom fra før befinner seg i listen!\n\n"_cp,
};

// Only the English missing-highlight text differs from the solubility messages; the other three
// are taken from them.
const ListEditorMessages kAcidConstantsMessages{
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using add/delete options!",
    kSolubilityDataMessages.selectionNorwegian,
    kSolubilityDataMessages.duplicateEnglish,
    kSolubilityDataMessages.duplicateNorwegian,
};

std::string CleanRecordField(const std::string& text, std::size_t length) {
  // The field is read to `length` and then loses every blank.
  std::string field = ReadField(text, length);
  RemoveBlanks(field);
  return field;
}

std::optional<std::string> EquilibriumRecordLengthMessage(const std::vector<std::string>& lines) {
  // The result is nullopt when every line fits its stored length, else the too-long message in
  // both languages.
  if (FitsStoredLengths(lines, kEquilibriumRecordLengths)) return std::nullopt;
  const std::string field = std::to_string(kRecordFieldLength), name = std::to_string(kRecordNameLength);
  return TextTooLongMessage(field + " characters in a formula, ion or number field\nand " + name + " in a name!",
                            field + " tegn i et formel-, ion- eller tallfelt\nog " + name + " i et navn!");
}

RecordListEditorConfig SolubilityDataEditorConfig() {
  RecordListEditorConfig config =
      InPlaceRecordFileConfig(kSolubilityFileName, kRecordLines, kRecordFieldLength, kSolubilityDataMessages);
  config.storedLengths = kEquilibriumRecordLengths;
  return config;
}

std::vector<std::string> CheckSolubilityRecord(const SolubilityRecordFields& fields, const BalanceLimits& limits) {
  std::vector<std::string> messages;
  const DissociationBalance balance =
      CheckDissociation({CleanRecordField(fields.formula), CleanRecordField(fields.cation),
                         CleanRecordField(fields.anion), CleanRecordField(fields.water)},
                        limits);
  if (balance != DissociationBalance::kBalanced) messages.push_back(DissociationMessage(balance, MessageUse::kEditor));
  if (!NumberFieldValid(CleanRecordField(fields.ksp), true) ||
      !NumberFieldValid(CleanRecordField(fields.temperature), false))
    messages.push_back(IllegalNumberMessage());
  // The length is checked on the lines as they would be stored, with Ksp and temperature already
  // cleaned.
  if (const auto tooLong = EquilibriumRecordLengthMessage(SolubilityRecordLines(fields))) messages.push_back(*tooLong);
  return messages;
}

std::vector<std::string> SolubilityRecordLines(const SolubilityRecordFields& fields) {
  return {fields.formula, fields.englishName, fields.norwegianName, "",
          fields.water,   fields.cation,      fields.anion,         CleanRecordField(fields.ksp, kRecordNameLength),
          CleanRecordField(fields.temperature, kRecordNameLength)};
}
