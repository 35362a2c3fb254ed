// The formula parser's error codes and the set of codes raised during one parse.
#pragma once

#include <cstdint>

#include "chemcore/error_texts.h"

inline constexpr ErrorTextCode kFormulaIllegalSymbol = 1;
inline constexpr ErrorTextCode kFormulaUnknownIsotope = 2;
inline constexpr ErrorTextCode kFormulaBrackets = 3;
inline constexpr ErrorTextCode kFormulaLeadingStar = 4;
inline constexpr ErrorTextCode kFormulaStarInBrackets = 5;
inline constexpr ErrorTextCode kFormulaTooLong = 6;
inline constexpr ErrorTextCode kFormulaMissingElement = 7;
inline constexpr ErrorTextCode kFormulaStarMisuse = 8;
inline constexpr ErrorTextCode kFormulaCharacterCombination = 9;
inline constexpr ErrorTextCode kFormulaTooManyPositiveCharges = 10;

// "Missing element" starts raised; until the evaluation is over, a recognised symbol or any other code
// clears it. The lowest raised code is the one reported.
class FormulaErrors {
 public:
  void Raise(ErrorTextCode code) {
    raised_ |= Bit(code);
    if (code != kFormulaMissingElement && evaluating_) raised_ &= ~Bit(kFormulaMissingElement);
  }
  void ElementRecognised() {
    if (evaluating_) raised_ &= ~Bit(kFormulaMissingElement);
  }
  void EndEvaluation() { evaluating_ = false; }
  bool Has(ErrorTextCode code) const { return (raised_ & Bit(code)) != 0; }
  bool Any() const { return raised_ != 0; }
  // 0 when none is raised.
  ErrorTextCode Lowest() const {
    for (ErrorTextCode code = 1; code <= kFormulaTooManyPositiveCharges; ++code)
      if (Has(code)) return code;
    return 0;
  }

 private:
  static constexpr std::uint32_t Bit(ErrorTextCode code) { return 1u << code; }
  std::uint32_t raised_ = Bit(kFormulaMissingElement);
  bool evaluating_ = true;
};
