/*
 * Drives a full parse. ParseFormula resets its outputs, guards the length and has ReadFormula run
 * the rewrites in a fixed order before summing atoms. It then ends the evaluation phase, derives
 * the charged mass from the amount and lets ComputeResult pick the result kind. Any raised code
 * turns the call into -1 with the lowest code's text; otherwise counts, the normalised text, the
 * '?' check and the electron check follow.
 */
#include "chemcore/formula_parser.h"

#include <cmath>

#include "chemcore/formula_amount.h"
#include "chemcore/formula_errors.h"
#include "chemcore/formula_evaluator.h"
#include "chemcore/formula_rewrite.h"
#include "chemcore/formula_syntax.h"

namespace {

constexpr const char* kFormulaErrorExtra = " (dcalk.func.)";

// Column + 1 per atom, so H2O gives 2·1 + 1·8 = 10; an isotope counts as its element.
float ElectronCount(const FormulaSums& sums) {
  float electrons = 0.0f;
  for (const AtomCount& atom : sums.atoms) electrons += static_cast<float>(atom.column + 1) * atom.count;
  return electrons;
}

struct ParsedFormula {
  FormulaAmount amount;
  FormulaSums sums;
  float charge = 0.0f;  // per formula unit
  bool query = false;
  bool freeElectron = false;
};

// Rewrites the working text and sums its atoms; the working text ends in its normalised form.
ParsedFormula ReadFormula(const std::string& formula, std::string& work, IsotopeFlags* isotopeFlags,
                          FormulaErrors& errors) {
  ParsedFormula parsed;
  // Runs on the text as typed, before the outer brackets are added.
  parsed.query = CheckTypedFormula(formula, errors);
  work = "(" + formula + ")";
  if (IsSignChar(CharAt(formula, 0))) errors.Raise(kFormulaCharacterCombination);
  parsed.freeElectron = formula == "e-";
  // Must precede TakeCharge, which skips a sign right after 'E'.
  MarkExponentLetters(work);
  parsed.amount = TakeFormulaAmount(work, errors);
  // The free electron's '-' is never taken as a charge; its charge is set to -1 later.
  if (!parsed.freeElectron) parsed.charge = TakeCharge(work, errors);
  NormaliseCharacters(work, errors);
  CheckFormulaEnds(work, errors);
  ExpandHydrateParts(work, errors);
  const std::vector<IsotopeMark> marks = TakeIsotopeMarks(work, errors);
  CheckBracketPairs(work, errors);
  if (parsed.freeElectron) {
    errors.ElementRecognised();
  } else if (!errors.Has(kFormulaIllegalSymbol) && !errors.Has(kFormulaBrackets) &&
             !errors.Has(kFormulaStarInBrackets)) {
    // With an illegal symbol or a bracket error, summing is skipped and the sums stay empty.
    parsed.sums = EvaluateFormula(work, marks, isotopeFlags, errors);
  }
  return parsed;
}

struct FormulaResult {
  float primary = 0.0f;
  float second = 0.0f;
  FormulaResultKind baseKind = kKindPlain;
  float countScale = 1.0f;  // from counts per formula unit to the counts reported
};

// The primary and second results of the kind the formula asks for, once nothing has failed. A zero molar mass with
// a mass given, or anything not finite, is a formula error.
FormulaResult ComputeResult(const ParsedFormula& parsed, float mass, float charge, std::uint8_t mode,
                            FormulaErrors& errors) {
  const FormulaAmount& amount = parsed.amount;
  float namedCount = 0.0f;
  if (amount.elementSpecific) {
    if (amount.column >= 0)
      namedCount = parsed.sums.Count(amount.slot < 0 ? kPlainAtomRow : amount.slot, amount.column);
    // A named element that is absent, or has no column, raises missing element.
    if (namedCount == 0.0f) errors.Raise(kFormulaMissingElement);
  }
  // Any code raised so far returns an empty result.
  if (errors.Any()) return {};
  if (amount.givenMass != 0.0f && mass == 0.0f) {
    errors.Raise(kFormulaMissingElement);
    return {};
  }

  FormulaResult result;
  if (amount.elementSpecific) {
    // Per atom of the named element: an amount of 2 with that atom counted 4 times gives a primary
    // of 0.5, and counts are scaled by 0.5.
    result = {amount.amount / namedCount, mass / namedCount, kKindElementAmount, amount.amount / namedCount};
  } else if (amount.givenMass != 0.0f) {
    result = {amount.givenMass / mass, mass, kKindMassGiven, amount.givenMass / mass};
  } else {
    result = {mass, amount.amount, kKindPlain, amount.amount};
  }
  // Per-formula-unit mode keeps counts unscaled whatever the kind.
  if (mode == kParsePerFormulaUnit) result.countScale = 1.0f;
  bool finite = std::isfinite(result.primary) && std::isfinite(result.second) && std::isfinite(charge) &&
                parsed.sums.AllFinite();
  // Scaling can overflow a finite count, so the scaled counts are checked too.
  for (const AtomCount& atom : parsed.sums.atoms) finite = finite && std::isfinite(atom.count * result.countScale);
  if (!finite) errors.Raise(kFormulaCharacterCombination);
  return result;
}

}  // namespace

float ParseFormula(FormulaCounts& counts, std::uint8_t mode, std::string& formula, IsotopeFlags& isotopeFlags,
                   std::uint8_t quiet, std::uint8_t parseType, FormulaResultKind& kind, float& charge,
                   float& value) {
  // charge is in and out, so the electron-count request is read before it is reset.
  const bool electronsRequested = charge == kRequestElectronCount;
  charge = 0.0f;
  kind = kKindPlain;
  value = 0.0f;
  const bool fillCounts = ParseTypeCountsAtoms(parseType);
  if (fillCounts) {
    counts = FormulaCounts{};
    isotopeFlags = IsotopeFlags{};
  }

  FormulaErrors errors;
  ParsedFormula parsed;
  std::string work;
  if (formula.size() > kMaxFormulaLength) {
    errors.Raise(kFormulaTooLong);
  } else {
    parsed = ReadFormula(formula, work, fillCounts ? &isotopeFlags : nullptr, errors);
  }
  // From here on other codes no longer clear "missing element", so ComputeResult's own raise of it
  // stands.
  errors.EndEvaluation();

  const FormulaAmount& amount = parsed.amount;
  float formulaMass = parsed.sums.mass;
  if (parsed.freeElectron) {
    formulaMass = kFreeElectronMass;
    parsed.charge = -1.0f;
  }
  // charge · Avogadro · electron mass · 1000 is the electrons' molar mass; a charge of +1 lowers
  // the mass by that much times the amount.
  const float mass = formulaMass * amount.amount -
                     parsed.charge * kAvogadroNumber * kElectronMass * 1000.0f * amount.amount;
  charge = parsed.charge * amount.amount;

  const FormulaResult result = ComputeResult(parsed, mass, charge, mode, errors);

  if (errors.Any()) {
    // Only the lowest raised code is reported.
    if (quiet != 1) FormatErrorText(errors.Lowest(), kFormulaErrorExtra);
    if (amount.prefix) kind = kKindPrefixOffset;
    return -1.0f;
  }

  // With a zero mass the counts stay cleared.
  if (fillCounts && mass != 0.0f) {
    for (const AtomCount& atom : parsed.sums.atoms) counts[atom.row][atom.column] = atom.count * result.countScale;
  }
  if (mode == kParseNormalise) formula = work;

  float primary = result.primary;
  // A formula holding '?' fails with its error text even when quiet is 1.
  if (parsed.query && primary > 0.0f) {
    primary = -1.0f;
    FormatErrorText(kFormulaIllegalSymbol, kFormulaErrorExtra);
  }
  if ((parsed.charge != 0.0f || electronsRequested) && primary != -1.0f) {
    const float electrons = ElectronCount(parsed.sums);
    // Uses the charge per formula unit, not scaled by the amount: "Fe+3" gives 26 - 3 = 23.
    if (electronsRequested) charge = electrons - parsed.charge;
    // More positive charge than electrons present fails.
    if (parsed.charge > electrons) {
      primary = -1.0f;
      if (quiet != 1) FormatErrorText(kFormulaTooManyPositiveCharges, kFormulaErrorExtra);
    }
  }
  kind = result.baseKind + (amount.prefix ? kKindPrefixOffset : 0);
  value = result.second;
  return primary;
}
