#include "solution/solubility_product_logic.h"

#include <cmath>
#include <initializer_list>

#include "base/cp1252_literal.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "chemcore/field_text.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "chemcore/text_words.h"
#include "solution/dissociation_messages_logic.h"
#include "solution/solubility_logic.h"

namespace {

using Form = SolubilityProductForm;

struct Example {
  const char *compound, *cation, *anion, *ksp, *amount, *commonAnion, *solvent;
};
constexpr Example kExamples[] = {
    {"AgCl", "Ag+", "Cl-", "1.77E-10", "", "", "0.5"},
    {"Ag2S", "2Ag+", "S-2", "", "1.07722E-17", "", "1"},
    {"BaSO4", "Ba+2", "SO4-2", "1.8E-10", "", "", "1000"},
    {"BaSO4", "Ba+2", "SO4-2", "1.8E-10", "", "0.1", "1000"},
    {"MgF2", "Mg+2", "2F-", "7.42E-11", "", "", "0.5"},
    {"MgF2", "Mg+2", "2F-", "7.42E-11", "", "0.1", "0.5"},
};

std::string InLanguage(const char* english, const char* norwegian) {
  return LanguageCode == kLanguageEnglish ? english : norwegian;
}

void Clear(std::initializer_list<std::string*> fields) {
  for (std::string* field : fields) field->clear();
}

void ClearResultRow(Form& form) {
  Clear({&form.resultKsp, &form.resultCation, &form.resultAnion, &form.resultCationExponent,
         &form.resultAnionExponent});
}

// No ion expression, no computed values.
void ClearComputedFields(Form& form) {
  Clear({&form.cationName, &form.anionName, &form.cationExponent, &form.anionExponent, &form.cationPower,
         &form.anionPower, &form.amounts[1], &form.amounts[2], &form.amounts[3], &form.masses[1], &form.masses[2],
         &form.masses[3]});
  ClearResultRow(form);
}

// A refused press takes what the calculation before computed with it: the computed fields, and the compound's
// amount and mass except the one a calculation reads (none when a concentration or Ksp is given) and the
// refused text (none when a check refused the press).
void ClearResultsOfRefusal(Form& form, const std::string* refused) {
  ClearComputedFields(form);
  const bool concentrationGiven = !form.ksp.empty() || !form.cationConc.empty() || !form.anionConc.empty() ||
                                  !form.commonCationConc.empty() || !form.commonAnionConc.empty();
  const std::string* input = concentrationGiven        ? nullptr
                             : !form.amounts[0].empty() ? &form.amounts[0]
                                                        : &form.masses[0];
  for (std::string* text : {&form.amounts[0], &form.masses[0]}) {
    if (text != input && text != refused) text->clear();
  }
}

// The message of the first check the combination of filled fields fails; empty when it may be solved.
std::string CheckCombination(const SolubilityTexts& texts) {
  const auto has = [&texts](ConcentrationText which) { return !texts.concentrations[which].empty(); };
  const bool ksp = has(kKsp), ion = has(kCationConc) || has(kAnionConc);
  const bool common = has(kCommonCationConc) || has(kCommonAnionConc);
  if (AtoF(texts.solvent) <= 0.0)
    return InLanguage("MISSING SOLVENT\n\nSolvent mass >0 before calc.!",
                      "MANGLENDE LØSNINGSMIDDEL\n\nLøsningsmiddelets masse >0 kreves angitt før beregning!"_cp);
  if (AtoF(texts.species[0]) != 0.0)
    return InLanguage("ILLEGAL COMPUND\n\nCompund/formula shouldn't be argumented by a number!",
                      "ULOVLIG FORBINDELSE\n\nForbindelsen kan ikke være argumentert med tall!"_cp);
  if (ksp && ion && common)
    return InLanguage(
        "ERRONEOUS USE OF NUMBER FIELD\n\nFollowing values can/should be used reg. common ion effect calc.:\n"
        "solubility product + conc. of common ion!",
        "FEILAKTIG BRUK AV NUMMERFELTER\n\nVed fellesionberegninger skal kun løselighetsproduktet\nsamt kons. av "_cp
        "fellesionet angis!"_cp);
  if ((ksp && ion) || (has(kCationConc) && has(kAnionConc)))
    return InLanguage(
        "ERRONEOUS USE OF NUMBER FIELD\n\nOnly one of the following number fields can/should be\nused during a "
        "non-common ion effect calc.:\n\n1)Comp. amount of mol\n2)Comp. dissolved mass\n3)Anion conc.\n4)Cation "
        "conc.\n5)Solubility product",
        "FEILAKTIG BRUK AV NUMMERFELTER\n\nVed beregninger som ikke involverer\nfellesioneffekt, angis kun en av "
        "følgende verdier:\n\n1)Forbindelsens oppløste molmengde\n2)Forbindelsens oppløste masse\n3)Anion-kons.\n"_cp
        "4)Kation-kons.\n5)Løselighetsproduktet"_cp);
  if ((ion && common) || (has(kCommonCationConc) && has(kCommonAnionConc)))
    return InLanguage(
        "ERRONEOUS USE OF NUMBER FIELD (COMMON ION EFFECT CALC.)\n\nLegal used fields during common ion calc.:\nTHE "
        "common ion + solubility product!",
        "FEILAKTIG PLASSERTE VERDIER VED FELLESIONBEREGNING\n\nVed beregninger som involverer fellesion angis kun "
        "ett fellesion, samt løselighetsproduktet!"_cp);
  if (common && !ksp)
    return InLanguage("MISSING SOLUBILITY PRODUCT\n\nMissing solubility product (common ion effect calc.)!",
                      "MANGLENDE LØSELIGHETSPRODUKT\n\nVed fellesionberegninger kreves løselighetsproduktet "_cp
                      "angitt!"_cp);
  return {};
}

using Solver = bool (*)(SolubilityTexts&);

// The solver for the fields filled, or none when nothing gives a concentration.
Solver ChooseSolver(const SolubilityTexts& texts) {
  const auto has = [&texts](ConcentrationText which) { return !texts.concentrations[which].empty(); };
  const bool common = has(kCommonCationConc) || has(kCommonAnionConc);
  if (has(kKsp)) return common ? &SolveCommonIonEffect : &SolveFromSolubilityProduct;
  if (common) return nullptr;
  if (has(kCationConc) && !has(kAnionConc)) return &SolveFromCationConc;
  if (has(kAnionConc) && !has(kCationConc)) return &SolveFromAnionConc;
  return nullptr;
}

// Checks the combination, solves and checks the dissociation; false when a result is not finite. A check that
// refuses the press takes the results of the press before with it, as a refused number does.
bool Solve(Form& form, bool numberEntered, const BalanceLimits& limits, std::vector<std::string>& messages) {
  SolubilityTexts texts{{form.compound, form.cation, form.anion, form.water},
                        form.amounts,
                        form.masses,
                        {form.ksp, form.cationConc, form.commonCationConc, form.anionConc, form.commonAnionConc},
                        form.solvent};
  if (!numberEntered) texts.amounts[0] = "1";  // so that the equation is still checked and its ions shown
  if (!ConcFromAmount(texts)) return false;
  if (std::string problem = CheckCombination(texts); !problem.empty()) {
    messages.push_back(std::move(problem));
    ClearResultsOfRefusal(form, nullptr);
    return true;
  }
  const Solver solver = ChooseSolver(texts);
  if (!solver) return true;
  if (!solver(texts)) return false;

  const double cationTotal = AtoF(texts.concentrations[kCationConc]) + AtoF(texts.concentrations[kCommonCationConc]);
  const double anionTotal = AtoF(texts.concentrations[kAnionConc]) + AtoF(texts.concentrations[kCommonAnionConc]);
  if (!std::isfinite(cationTotal) || !std::isfinite(anionTotal)) return false;

  const SplitIons ions = SplitCoefficients(texts.species);
  const DissociationBalance balance = CheckDissociationBalance(texts.species, ions, limits);
  if (balance != DissociationBalance::kBalanced) {
    messages.push_back(DissociationMessage(balance, MessageUse::kDialog));
    ClearResultsOfRefusal(form, nullptr);
    return true;
  }
  form.amounts = texts.amounts;
  form.masses = texts.masses;
  form.cationName = ions.names[0];
  form.anionName = ions.names[1];
  form.cationExponent = form.cationPower = form.resultCationExponent = ions.coefficients[0];
  form.anionExponent = form.anionPower = form.resultAnionExponent = ions.coefficients[1];
  form.resultKsp = texts.concentrations[kKsp];
  form.resultCation = FormatG(cationTotal);
  form.resultAnion = FormatG(anionTotal);
  return true;
}

}  // namespace

std::string ReadSolubilityField(const std::string& text) {
  std::string field = ReadField(text, kSolubilityFieldLength);
  RemoveBlanks(field);
  return field;
}

SolubilityCalculation CalculateSolubility(SolubilityProductForm form, const BalanceLimits& limits) {
  SolubilityCalculation result;
  // Read in this order; reading stops at the first illegal number.
  const std::pair<const std::string*, bool> numbers[] = {
      {&form.ksp, false},     {&form.cationConc, false}, {&form.anionConc, false},  {&form.commonAnionConc, false},
      {&form.commonCationConc, false}, {&form.solvent, true}, {&form.amounts[0], false}, {&form.masses[0], false},
  };
  bool numberEntered = false;
  const std::string* refused = nullptr;
  for (const auto& [text, isSolvent] : numbers) {
    if (text->empty()) continue;
    if (!isSolvent) numberEntered = true;
    const std::optional<double> value = ParseNumberField(*text);
    if (!value || (!isSolvent && *value <= 0.0)) {
      refused = text;
      break;
    }
  }
  bool illegal = refused != nullptr;
  if (!illegal && !Solve(form, numberEntered, limits, result.messages)) illegal = true;
  if (illegal) ClearResultsOfRefusal(form, refused);
  if (!numberEntered) {
    // Of a run without numbers only the ion names and their exponents remain.
    for (std::string& text : form.amounts) text.clear();
    for (std::string& text : form.masses) text.clear();
    Clear({&form.ksp, &form.cationConc, &form.anionConc, &form.commonCationConc, &form.commonAnionConc,
           &form.cationPower, &form.anionPower});
    ClearResultRow(form);
  }
  if (illegal) result.messages.push_back(IllegalNumberMessage());
  result.form = std::move(form);
  return result;
}

void ClearForFocus(SolubilityProductForm& form, SolubilityNumberField focused) {
  using Field = SolubilityNumberField;
  const std::string keep = focused == Field::kAmount ? form.amounts[0] : focused == Field::kMass ? form.masses[0] : "";
  for (std::string& text : form.amounts) text.clear();
  for (std::string& text : form.masses) text.clear();
  if (focused == Field::kAmount) form.amounts[0] = keep;
  if (focused == Field::kMass) form.masses[0] = keep;
  ClearResultRow(form);
  if (focused != Field::kCationConc) form.cationConc.clear();
  if (focused != Field::kAnionConc) form.anionConc.clear();
  if (focused == Field::kKsp) return;  // the common-ion fields stay
  if (focused != Field::kCommonCation) form.commonCationConc.clear();
  if (focused != Field::kCommonAnion) form.commonAnionConc.clear();
  if (focused != Field::kCommonCation && focused != Field::kCommonAnion) form.ksp.clear();  // else Ksp stays
}

void LoadSolubilityExample(SolubilityProductForm& form, int example) {
  if (example < 1 || example > static_cast<int>(std::size(kExamples))) return;
  const Example& values = kExamples[example - 1];
  for (std::string& text : form.amounts) text.clear();
  for (std::string& text : form.masses) text.clear();
  Clear({&form.cationConc, &form.anionConc, &form.commonCationConc, &form.resultKsp, &form.resultCation,
         &form.resultAnion, &form.cationName, &form.anionName});
  form.compound = values.compound;
  form.cation = values.cation;
  form.anion = values.anion;
  form.water.clear();
  form.ksp = values.ksp;
  form.amounts[0] = values.amount;
  form.commonAnionConc = values.commonAnion;
  form.solvent = values.solvent;
  form.englishName = "Example " + std::to_string(example);
  form.norwegianName = "Eksempel " + std::to_string(example);
  form.temperature = "25";
}

void LoadSolubilityRecord(SolubilityProductForm& form, const std::string& key, const std::filesystem::path& folder) {
  Clear({&form.amounts[0], &form.amounts[1], &form.amounts[2], &form.masses[0], &form.masses[1], &form.masses[2],
         &form.cationName, &form.anionName, &form.ksp, &form.cationConc, &form.anionConc, &form.commonCationConc,
         &form.commonAnionConc});
  const auto lines = FindRecordByKey(folder / MapDataPath(kSolubilityFileName, folder), key, 1, 9);
  if (!lines) return;
  const auto& line = *lines;
  form.compound = line[1];
  form.englishName = line[2];
  form.norwegianName = line[3];
  form.water = line[5];
  form.cation = line[6];
  form.anion = line[7];
  form.ksp = line[8];
  form.temperature = line[9];
}
