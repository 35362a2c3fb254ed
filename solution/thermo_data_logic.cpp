#include "solution/thermo_data_logic.h"

#include <cmath>

#include "base/cp1252_literal.h"
#include "base/numbers.h"
#include "chemcore/formula_parser.h"
#include "chemcore/language.h"
#include "chemcore/phase_suffix.h"
#include "chemcore/stored_lengths.h"
#include "chemcore/thermo_data.h"
#include "solution/electro_thermo_numbers_logic.h"

namespace {

constexpr std::size_t kKeyReadLength = 251;
constexpr std::size_t kNumberReadLength = 37;
constexpr double kJoulesPerCalorie = 4.1868;
constexpr std::size_t kJoulesLength = 28;
constexpr std::size_t kWholeJoulesLength = 11;

// Lines 1-9: the key and names as the balancer reads them whole, "1", the numbers.
const std::vector<std::size_t> kStoredLengths = {0,
                                                 kThermoDataTextLength,
                                                 kThermoDataTextLength,
                                                 kThermoDataTextLength,
                                                 1,
                                                 kThermoDataNumberLength,
                                                 kThermoDataNumberLength,
                                                 kThermoDataNumberLength,
                                                 kThermoDataNumberLength};

bool English() { return LanguageCode == kLanguageEnglish; }

bool FormulaParses(std::string formula) {
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  float charge = 0.0f, value = 0.0f;
  return ParseFormula(counts, kParseNormal, formula, flags, 1, 0, kind, charge, value) > 0.0f;
}

}  // namespace

const ListEditorMessages kThermoDataListMessages = {
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using add/delete options!",
    "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!"_cp,
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box formula!\n\n",
    "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen en formel\nsom fra før befinner seg i listen!\n\n"_cp,
};

RecordListEditorConfig ThermoDataEditorConfig() {
  RecordListEditorConfig config;
  config.fileName = kThermoDataFile;
  config.layout = ListFileLayout::RecordFile;
  config.keyLine = ThermoDataRecord::kKeyLine;
  config.recordLines = ThermoDataRecord::kLastLine;
  config.keyLength = kKeyReadLength;
  config.storedLengths = kStoredLengths;
  config.backslash = BackslashPolicy::BlankInPlace;
  config.setsListChangedFlag = false;
  config.messages = &kThermoDataListMessages;
  return config;
}

ThermoDataCheck CheckThermoDataFields(const ThermoDataFields& fields) {
  ThermoDataCheck check;
  std::string formula = fields.formula.substr(0, kKeyReadLength), phase;
  if (SplitPhaseSuffix(formula, phase) != 0) {
    check.messages.push_back(English() ? "MISSING PHASE\n\nFormula must contain (s),(l).. e.g. NaCl(s)!"
                                       : "MANGLENDE FASE\n\nFormel må inneholde (s), (l) f.eks. NaCl(s)!"_cp);
  } else if (!FormulaParses(formula)) {
    check.messages.push_back(English() ? "UNSPECIFIED FORMULA ERROR" : "USPESIFISERT FORMELFEIL");
  }
  for (const std::string* number : {&fields.enthalpy, &fields.gibbsEnergy, &fields.entropy, &fields.heatCapacity})
    if (!IsEmptyOrNumber(number->substr(0, kNumberReadLength))) {
      check.messages.push_back(IllegalNumberMessage());
      break;
    }
  check.key = formula + phase;
  if (!FitsStoredLengths(ThermoDataRecordLines(fields, check.key), kStoredLengths)) {
    const std::string text = std::to_string(kThermoDataTextLength), number = std::to_string(kThermoDataNumberLength);
    check.messages.push_back(
        TextTooLongMessage(text + " characters in the formula or a name\nand " + number + " in a number field!",
                           text + " tegn i formelen eller et navn\nog " + number + " i et tallfelt!"));
  }
  return check;
}

std::vector<std::string> ThermoDataRecordLines(const ThermoDataFields& fields, const std::string& key) {
  return {"",
          key,
          fields.nameEnglish,
          fields.nameNorwegian,
          "1",
          WithoutBlanks(fields.enthalpy),
          WithoutBlanks(fields.gibbsEnergy),
          WithoutBlanks(fields.entropy),
          WithoutBlanks(fields.heatCapacity)};
}

std::string CaloriesToJoules(std::string_view text) {
  const std::string calories = WithoutBlanks(text);
  if (calories.empty() || ExponentRunsIntoPoint(calories)) return calories;
  const double joules = AtoF(calories) * kJoulesPerCalorie;
  if (!std::isfinite(joules)) return calories;
  const std::string full = FormatPrintf("%f", joules);
  const std::size_t point = full.find('.');
  const std::size_t inputPoint = calories.find('.');
  if (inputPoint == std::string::npos) return point <= kWholeJoulesLength ? full.substr(0, point) : calories;
  std::size_t decimals = 0;
  while (inputPoint + 1 + decimals < calories.size() && std::isdigit(static_cast<unsigned char>(calories[inputPoint + 1 + decimals])))
    ++decimals;
  const std::string cut = full.substr(0, point + 1 + decimals);
  return point + 1 <= kJoulesLength ? cut.substr(0, kJoulesLength) : calories;
}
