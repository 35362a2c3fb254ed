#include "solution/thermochemistry_logic.h"

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "base/table_rows.h"
#include "chemcore/balancer.h"
#include "chemcore/error_texts.h"
#include "chemcore/field_text.h"
#include "chemcore/language.h"
#include "chemcore/stored_lengths.h"

namespace {

constexpr std::uint8_t kBalancerMode = 2;
constexpr int kThermochemicalMode = 1;
constexpr std::size_t kKeptBeforeMissingData = 49;
constexpr ErrorTextCode kErrorMissingData = 51;

// "A=B" is read as "A>B": the balancer separates the sides only at ">".
void ArrowForLoneEquals(std::string& equation) {
  if (equation.find('>') != std::string::npos || std::count(equation.begin(), equation.end(), '=') != 1) return;
  equation[equation.find('=')] = '>';
}

}  // namespace

ThermoResult CalculateThermochemistry(std::string_view fieldText, int limitLow, int limitMid, int limitHigh) {
  std::string equation = RemoveBlanksAndControls(ReadField(fieldText, kThermoEquationReadLength));
  ArrowForLoneEquals(equation);
  std::uint8_t missingEnthalpy = 0, missingEntropy = 0;
  float enthalpy = 0.0f, entropy = 0.0f;
  std::string table;
  LastErrorText.clear();
  ThermoResult result;
  if (BalanceEquation(kBalancerMode, missingEnthalpy, missingEntropy, kThermochemicalMode, limitLow, limitMid,
                      limitHigh, enthalpy, entropy, equation, table) != kBalanced) {
    result.equation = LastErrorText;
    return result;
  }
  result.balanced = true;
  result.table = BreakTableRows(table);
  result.enthalpy = (missingEnthalpy ? std::string("?") : FormatG(enthalpy)) + " kJ";
  result.entropy = (missingEntropy ? std::string("?") : FormatG(entropy)) + " J/K";
  result.equation = equation;
  if (missingEnthalpy) {
    FormatErrorText(kErrorMissingData, "");
    result.equation = equation.substr(0, kKeptBeforeMissingData) + "......" + LastErrorText;
  }
  return result;
}

std::array<std::string, 5> ThermoColumnItems() {
  return {"Mol", LanguageCode == kLanguageEnglish ? "Mass(g)" : "Masse(g)", "Delta Gf0 (kJ)", "S0 (J/K)",
          "Cp0 (J/K)"};
}

RecordListEditorConfig ThermoEquationEditorConfig() {
  RecordListEditorConfig config;
  config.fileName = "dats\\datfiles\\atomdata\\thermequ.dat";
  config.keyLength = kStoredThermoEquationLength;
  config.setsListChangedFlag = true;
  config.check = StoredEquationLengthCheck(kStoredThermoEquationLength);
  return config;
}
