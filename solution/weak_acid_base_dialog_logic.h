// The weak acid/base dialog's work on its fields: Calculate, the examples, Erase, and loading a record of
// "acconst.dat". The dialog reads its fields into a form, lets one of these change it and writes back the
// fields that changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "solution/dissociation_balance_logic.h"

inline constexpr std::size_t kWeakAcidBaseFieldLength = 37;  // what Calculate reads of a number field
inline constexpr char kAcidConstantsFileName[] = "dats\\datfiles\\atomdata\\acconst.dat";

struct WeakAcidBaseForm {
  // The equation formula + H2O = conjugate + ion ("H3O+" or "OH-"), as typed.
  std::string formula, conjugate, ion;
  std::string englishName, norwegianName, temperature, lineFive;
  // Given values: at equilibrium H, A, C; K; pH; added ion Q and added conjugate R.
  std::string h, a, c, k, ph, q, r;
  // The expression K = [conjugate][ion] / [formula], and the computed values.
  std::string expressionIon, expressionConjugate, expressionFormula;
  std::string resultH, resultA, resultC, resultK, resultPK, resultPH;
};

struct WeakAcidBaseCalculation {
  WeakAcidBaseForm form;
  std::vector<std::string> messages;  // message boxes, in order (at most two)
};
WeakAcidBaseCalculation CalculateWeakAcidBase(WeakAcidBaseForm form, const BalanceLimits& limits);

// Examples 1-6; other numbers change nothing.
void LoadWeakAcidBaseExample(WeakAcidBaseForm& form, int example);
// Erase: the given values.
void EraseWeakAcidBaseValues(WeakAcidBaseForm& form);
// The selection `key` of the formula list: loads the first record with that formula and sets C to "1" (the
// equilibrium at 1 mol/L); Calculate follows.
void LoadWeakAcidBaseRecord(WeakAcidBaseForm& form, const std::string& key, const std::filesystem::path& folder);
