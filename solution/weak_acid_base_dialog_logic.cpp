#include "solution/weak_acid_base_dialog_logic.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "base/cp1252_literal.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "chemcore/field_text.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "chemcore/text_words.h"
#include "solution/dissociation_messages_logic.h"
#include "solution/weak_acid_base_logic.h"

namespace {

using Form = WeakAcidBaseForm;

constexpr double kLowestIonConc = 9.999999999999998E-8;  // the double just below 1E-7: 1E-7 itself passes
constexpr double kNeutralPH = 7.0;
constexpr std::size_t kWaterAppendLimit = 35;

// The input problems in the order they are found; the last one found is the one reported.
enum class Mark { kNone, kIllegalNumber, kRange, kMissingIon, kCoefficient };

struct Example {
  const char *formula, *ion, *conjugate, *r, *c, *h, *ph, *k;
};
constexpr Example kExamples[] = {
    {"CH3COOH", "H3O+", "CH3COO-", "", "0.1", "", "", "1.75E-5"},
    {"CH3COOH", "H3O+", "CH3COO-", "", "", "0.002", "", "1.75E-5"},
    {"CH3COOH", "H3O+", "CH3COO-", "", "", "", "4", "1.75E-5"},
    {"CH3COOH", "H3O+", "CH3COO-", "0.1", "0.1", "", "", "1.75E-5"},
    {"CH3COOH", "H3O+", "CH3COO-", "", "0.001", "", "7", "1.75E-5"},
    {"HCN", "H3O+", "CN-", "", "0.2", "1E-6", "", "5.85E-10"},
};

std::string InLanguage(const char* english, const char* norwegian) {
  return LanguageCode == kLanguageEnglish ? english : norwegian;
}

std::string WithoutBlanks(std::string text) {
  RemoveBlanks(text);
  return text;
}

bool IsWaterIon(const std::string& text) { return text == "H3O+" || text == "OH-"; }

std::string MarkMessage(Mark mark) {
  switch (mark) {
    case Mark::kCoefficient:
      return InLanguage("ILLEGAL USE OF COEFFICIENT IN DISSOCATION FIELD\n\n",
                        "ULOVLIG BRUK AV KOEFFISIENTER I DISSOSIASJONSFELT\n\n");
    case Mark::kMissingIon:
      return InLanguage("MISSING H3O+ OR OH- IN DISSOCATION FIELD\n\n",
                        "MANGLENDE H3O+ ELLER OH- I DISSOSIASJONSFELT\n\n");
    case Mark::kRange:
      return InLanguage(
          "ILLEGAL H3O+/OH- CONC. OR pH-VALUE \n\nLegal pH-values and [H3O+/OH-]:\n\nACID: pH<=7 and "
          "[H3O+]>=1E-7\nBASE: pH>=7 and [OH-]>=1E-7",
          "UGYLDIG H3O+/OH- KONS. ELLER pH-VERDI \n\nLovlige pH-verdier og [H3O+/OH-]:\n\nSYRE: pH<=7 og "
          "[H3O+]>=1E-7\nBASE: pH>=7 og [OH-]>=1E-7");
    case Mark::kIllegalNumber:
      return IllegalNumberMessage();
    case Mark::kNone:
      break;
  }
  return {};
}

std::string SolverMessage(WeakAcidBaseCode code) {
  if (code == WeakAcidBaseCode::kUnknownCombination)
    return InLanguage(
        "UNKNOWN COMBINATION OF NUMBERS\n\nPossible errors:\nNumber fields contain to few numbers, to many "
        "numbers,\nor unknown combination of numb.",
        "UKJENTE TALLKOMBINASJONER\n\nFeil oppstått som følge av at:\nTallfeltene inneholder for få tall, for "_cp
        "mange tall,\neller ukjente tallkombinasjoner"_cp);
  if (code == WeakAcidBaseCode::kSolved) return {};
  return InLanguage("ILLEGAL NUMB. IN EXPR.\n\nProblem caused by:\nNumbers to high/low",
                    "UGYLDIG(E) TALLVERDI(ER) I UTTRYKK\n\nBeregning lar seg ikke gjennomføre fordi:\n"_cp
                    "Tallverdien i ett eller flere av feltene er for høy eller for lav"_cp);
}

// Reads the number fields in their order into `texts`, cleaned; reading stops at the first illegal one. A pH
// on the wrong side of 7 or an H below 1E-7 among those read counts over an illegal number.
Mark ReadNumbers(const Form& form, bool base, WeakAcidBaseTexts& texts) {
  const std::pair<const std::string*, std::string*> fields[] = {
      {&form.q, &texts.q}, {&form.r, &texts.r}, {&form.ph, &texts.ph}, {&form.h, &texts.h},
      {&form.a, &texts.a}, {&form.c, &texts.c}, {&form.k, &texts.k},
  };
  bool illegal = false, outOfRange = false;
  for (const auto& [field, text] : fields) {
    *text = WithoutBlanks(ReadField(*field, kWeakAcidBaseFieldLength));
    if (text->empty()) continue;
    const std::optional<double> value = ParseNumberField(*text);
    if (!value || (text != &texts.ph && *value <= 0.0)) {
      illegal = true;
      break;
    }
    if (text == &texts.ph && (base ? *value < kNeutralPH : *value > kNeutralPH)) outOfRange = true;
    if (text == &texts.h && *value < kLowestIonConc) outOfRange = true;
  }
  return outOfRange ? Mark::kRange : illegal ? Mark::kIllegalNumber : Mark::kNone;
}

void ClearResults(Form& form) {
  for (std::string* text : {&form.resultH, &form.resultA, &form.resultC, &form.resultK, &form.resultPK,
                            &form.resultPH})
    text->clear();
}

}  // namespace

WeakAcidBaseCalculation CalculateWeakAcidBase(WeakAcidBaseForm form, const BalanceLimits& limits) {
  WeakAcidBaseCalculation result;
  if (IsWaterIon(WithoutBlanks(form.conjugate))) std::swap(form.ion, form.conjugate);
  const bool base = WithoutBlanks(form.ion) == "OH-";

  WeakAcidBaseTexts texts;
  Mark mark = ReadNumbers(form, base, texts);
  if (!IsWaterIon(form.ion)) mark = Mark::kMissingIon;
  if (AtoF(form.formula) != 0.0 || AtoF(form.ion) != 0.0 || AtoF(form.conjugate) != 0.0) mark = Mark::kCoefficient;

  std::optional<WeakAcidBaseCode> code;
  if (mark != Mark::kNone) {
    result.messages.push_back(MarkMessage(mark));
  } else {
    code = SolveWeakAcidBase(texts, base);
  }

  std::string formula = WithoutBlanks(ReadField(form.formula, kWeakAcidBaseFieldLength));
  if (formula.size() < kWaterAppendLimit) formula += "+H2O";
  const DissociationBalance balance = CheckDissociation(
      {formula, WithoutBlanks(ReadField(form.ion, kWeakAcidBaseFieldLength)),
       WithoutBlanks(ReadField(form.conjugate, kWeakAcidBaseFieldLength)), ""},
      limits);
  if (balance != DissociationBalance::kBalanced) {
    result.messages.push_back(DissociationMessage(balance, MessageUse::kDialog));
  } else if (code && *code != WeakAcidBaseCode::kSolved) {
    result.messages.push_back(SolverMessage(*code));
  }

  const bool balanced = balance == DissociationBalance::kBalanced;
  form.expressionIon = balanced ? form.ion : "";
  form.expressionConjugate = balanced ? form.conjugate : "";
  form.expressionFormula = balanced ? form.formula : "";

  ClearResults(form);
  if (code == WeakAcidBaseCode::kSolved) {
    form.resultH = texts.h;
    form.resultA = texts.a;
    form.resultC = texts.c;
    form.resultK = texts.k;
    form.resultPH = texts.ph;
    form.resultPK = texts.pk;
  }
  result.form = std::move(form);
  return result;
}

void LoadWeakAcidBaseExample(WeakAcidBaseForm& form, int example) {
  if (example < 1 || example > static_cast<int>(std::size(kExamples))) return;
  const Example& values = kExamples[example - 1];
  form.englishName = "Example " + std::to_string(example);
  form.norwegianName = "Eksempel " + std::to_string(example);
  form.formula = values.formula;
  form.ion = values.ion;
  form.conjugate = values.conjugate;
  form.q.clear();
  form.a.clear();
  form.r = values.r;
  form.c = values.c;
  form.h = values.h;
  form.ph = values.ph;
  form.k = values.k;
  form.expressionIon.clear();
  form.expressionConjugate.clear();
  form.expressionFormula.clear();
  ClearResults(form);
}

void EraseWeakAcidBaseValues(WeakAcidBaseForm& form) {
  for (std::string* text : {&form.c, &form.h, &form.a, &form.r, &form.q, &form.ph, &form.k}) text->clear();
}

void LoadWeakAcidBaseRecord(WeakAcidBaseForm& form, const std::string& key, const std::filesystem::path& folder) {
  if (const auto lines = FindRecordByKey(folder / MapDataPath(kAcidConstantsFileName, folder), key, 1, 9)) {
    const auto& line = *lines;
    form.formula = line[1];
    form.englishName = line[2];
    form.norwegianName = line[3];
    form.lineFive = line[5];
    form.ion = line[6];
    form.conjugate = line[7];
    form.k = line[8];
    form.temperature = line[9];
  }
  for (std::string* text : {&form.q, &form.r, &form.ph, &form.h, &form.a}) text->clear();
  form.c = "1";
}
