#include "solution/dissociation_balance_logic.h"

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "chemcore/balancer.h"
#include "chemcore/number_parser.h"
#include "chemcore/text_words.h"

namespace {

constexpr std::size_t kBalancedTextLength = 254;

// The number that begins the text, as ParseNumber cleans it ("2Ag+" gives "2", "Ag+" nothing).
std::string LeadingNumber(std::string text, double& value) {
  std::string cleaned;
  char next = 0;
  NumberTypeClass typeClass = 1;
  int position = 0;
  value = 0.0;
  ParseNumber(text, cleaned, kNumberContinue, kNumberDoubleLimits, next, typeClass, position, value);
  return cleaned;
}

// The text with the characters of code 32 and below dropped, from its first 254 characters.
std::string DropControls(const std::string& text) {
  std::string kept;
  for (const char c : text.substr(0, kBalancedTextLength))
    if (static_cast<unsigned char>(c) > 32) kept += c;
  return kept;
}

}  // namespace

SplitIons SplitCoefficients(const DissociationSpecies& species) {
  SplitIons ions;
  for (int i = 0; i < 2; ++i) {
    std::string text = species[static_cast<std::size_t>(i) + 1];
    RemoveBlanks(text);
    std::string number;
    double value = 0.0;
    if (!text.empty()) number = LeadingNumber(text, value);
    ions.names[static_cast<std::size_t>(i)] = text.substr(std::min(number.size(), text.size()));
    if (value > 0.0 && value != 1.0) ions.coefficients[static_cast<std::size_t>(i)] = number;
  }
  return ions;
}

DissociationBalance CheckDissociationBalance(const DissociationSpecies& species, const SplitIons& ions,
                                             const BalanceLimits& limits) {
  const auto withoutCoefficient = [](const std::string& text, const std::string& coefficient) {
    return text.substr(std::min(coefficient.size(), text.size()));
  };
  std::string equation = species[0] + ">" + withoutCoefficient(species[1], ions.coefficients[0]) + "+" +
                         withoutCoefficient(species[2], ions.coefficients[1]);
  if (!species[3].empty()) {
    // The water's own number goes; the balancer finds it again ("6H2O" is sent as "H2O").
    std::size_t consumed = 0;
    const double count = StrToD(species[3], &consumed);
    equation += "+" + species[3].substr(count > 0.0 ? consumed : 0);
  }
  equation = DropControls(equation);

  std::uint8_t missingEnthalpy = 0, missingEntropy = 0;
  float enthalpy = 0.0f, entropy = 0.0f;
  std::string table;
  if (BalanceSmallEquation(2, missingEnthalpy, missingEntropy, 0, limits.low, limits.mid, limits.high, enthalpy,
                           entropy, equation, table) != kBalanced)
    return DissociationBalance::kUnbalanceable;

  std::string written = species[0] + "=" + species[1] + "+" + species[2];
  if (!species[3].empty()) written += "+" + species[3];
  return equation == written ? DissociationBalance::kBalanced : DissociationBalance::kOtherCoefficients;
}

DissociationBalance CheckDissociation(const DissociationSpecies& species, const BalanceLimits& limits) {
  return CheckDissociationBalance(species, SplitCoefficients(species), limits);
}
