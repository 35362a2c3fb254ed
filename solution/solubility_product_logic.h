// The solubility-product dialog's work on its fields: Calculate, the examples, the clearing when a number field
// gets the focus, and loading a record of "solprod.dat". The dialog reads its fields into a form, lets one of
// these change the form and writes back the fields that changed.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "solution/dissociation_balance_logic.h"

inline constexpr std::size_t kSolubilityFieldLength = 37;  // what Calculate reads of every field
inline constexpr char kSolubilityFileName[] = "dats\\datfiles\\atomdata\\solprod.dat";

struct SolubilityProductForm {
  std::string compound, cation, anion, water;  // the dissociation equation
  std::string englishName, norwegianName, temperature;
  std::array<std::string, 4> amounts, masses;  // compound, cation, anion, crystal water
  std::string ksp, cationConc, anionConc, commonCationConc, commonAnionConc, solvent;
  // The expression Ksp = [cation]^a [anion]^b: ion names, the exponents beside the brackets and over the
  // concentration fields, and the result row.
  std::string cationName, anionName, cationExponent, anionExponent, cationPower, anionPower;
  std::string resultKsp, resultCation, resultAnion, resultCationExponent, resultAnionExponent;
};

// The first 37 characters of a field with their blanks removed.
std::string ReadSolubilityField(const std::string& text);

struct SolubilityCalculation {
  SolubilityProductForm form;
  std::vector<std::string> messages;  // message boxes, in order
};
// `form` as read (ReadSolubilityField); picks the solver by the fields filled, checks the dissociation and
// fills the amounts, masses, expression and result row.
SolubilityCalculation CalculateSolubility(SolubilityProductForm form, const BalanceLimits& limits);

// The number fields whose focus clears the others.
enum class SolubilityNumberField { kKsp, kCationConc, kAnionConc, kCommonCation, kCommonAnion, kAmount, kMass };
void ClearForFocus(SolubilityProductForm& form, SolubilityNumberField focused);

// Examples 1-6; other numbers change nothing.
void LoadSolubilityExample(SolubilityProductForm& form, int example);

// The selection `key` of the compound list: clears the amounts, masses and concentrations and loads the first
// record whose formula is `key` (none found: the equation stays). Calculate follows.
void LoadSolubilityRecord(SolubilityProductForm& form, const std::string& key, const std::filesystem::path& folder);
