#include "calculators/balance_logic.h"

#include <iterator>

#include "base/table_rows.h"
#include "chemcore/balancer.h"
#include "chemcore/error_texts.h"
#include "chemcore/field_text.h"
#include "chemcore/stored_lengths.h"

namespace {

constexpr std::uint8_t kBalancerMode = 2;
constexpr ErrorTextCode kUnspecifiedError = 99;

constexpr std::string_view kExamples[] = {
    "FeS2+O2>Fe3O4+SO2",   "2gC3H8+O2>CO2+H2O",         "C3H8+2mO2>CO2+H2O",
    "5gC3H8+3gO2>CO2+H2O", "2gH,C3H8+0.5mO,O2>CO2+H2O", "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2",
};
constexpr int kFirstExampleButton = 104;

}  // namespace

BalanceResult BalanceTypedEquation(std::string_view fieldText, int limitLow, int limitMid, int limitHigh) {
  std::string equation = RemoveBlanksAndControls(ReadField(fieldText, kBalanceReadLength));
  std::string table;
  std::uint8_t missingEnthalpy = 0, missingEntropy = 0;
  float enthalpySum = 0.0f, entropySum = 0.0f;
  LastErrorText.clear();
  BalanceResult result;
  if (BalanceEquation(kBalancerMode, missingEnthalpy, missingEntropy, 0, limitLow, limitMid, limitHigh, enthalpySum,
                      entropySum, equation, table) == kBalanced) {
    result.balanced = true;
    result.equationText = equation;
    result.table = BreakTableRows(table);
  } else {
    result.equationText = LastErrorText;
  }
  FormatErrorText(kUnspecifiedError, "");
  return result;
}

std::string_view BalanceExample(int buttonId) {
  const int index = buttonId - kFirstExampleButton;
  if (index < 0 || index >= static_cast<int>(std::size(kExamples))) return {};
  return kExamples[index];
}

RecordListEditorConfig StoredEquationEditorConfig() {
  RecordListEditorConfig config;
  config.fileName = "dats\\datfiles\\atomdata\\balequ.dat";
  config.keyLength = kStoredEquationLength;
  config.check = StoredEquationLengthCheck(kStoredEquationLength);
  return config;
}
