// Runs ParseFormula with fresh outputs and keeps them all for checking.
#pragma once

#include <cstdint>
#include <string>

#include "chemcore/error_texts.h"
#include "chemcore/formula_parser.h"

struct ParsedFormula {
  float result = 0.0f;
  FormulaResultKind kind = -1;
  float charge = 0.0f;
  float value = -1.0f;
  FormulaCounts counts{};
  IsotopeFlags isotopeFlags{};
  std::string formula;  // as the parser left it
  std::string error;    // LastErrorText afterwards
};

inline ParsedFormula Parse(const std::string& formula, std::uint8_t mode = kParseNormal, float chargeIn = 0.0f,
                           std::uint8_t quiet = 0, std::uint8_t parseType = 3) {
  ParsedFormula parsed;
  parsed.formula = formula;
  parsed.charge = chargeIn;
  LastErrorText.clear();
  parsed.result = ParseFormula(parsed.counts, mode, parsed.formula, parsed.isotopeFlags, quiet, parseType,
                               parsed.kind, parsed.charge, parsed.value);
  parsed.error = LastErrorText;
  return parsed;
}

// The text FormatErrorText gives for a formula error code.
inline std::string FormulaErrorText(ErrorTextCode code) {
  FormatErrorText(code, " (dcalk.func.)");
  std::string text = LastErrorText;
  LastErrorText.clear();
  return text;
}
