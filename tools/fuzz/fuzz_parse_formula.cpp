// Fuzzes the formula parser and the result texts: any text must give a numbered error or a finite result.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "chemcore/error_texts.h"
#include "chemcore/formula_parser.h"
#include "chemcore/result_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t options = data[0];
  std::string formula(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::uint8_t mode = options % 3;
  const std::uint8_t quiet = (options >> 2) & 1;
  const std::uint8_t parseType = (options >> 3) & 7;
  float charge = (options & 0x40) ? kRequestElectronCount : 0.0f;

  FormulaCounts counts;
  IsotopeFlags flags;
  FormulaResultKind kind = 0;
  float value = 0.0f;
  LastErrorText.clear();
  const float result = ParseFormula(counts, mode, formula, flags, quiet, parseType, kind, charge, value);
  if (result == -1.0f) {
    if (!quiet && LastErrorText.empty()) __builtin_trap();
    return 0;
  }
  if (!(result >= 0.0f) || !std::isfinite(result) || !std::isfinite(value) || !std::isfinite(charge))
    __builtin_trap();
  std::string text;
  FormatAmountLine(kind, value, result, text);
  if (parseType >= 2 && parseType <= 7) {
    for (const auto& row : counts)
      for (const float count : row)
        if (!std::isfinite(count)) __builtin_trap();
    FormatComposition(counts, text, flags, kCompositionTable);
    FormatComposition(counts, text, flags, kCompactFormula);
  }
  return 0;
}
