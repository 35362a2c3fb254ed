// Fuzzes the half-cell work: the equation text operations on any text, and the whole cell calculation on any
// two rows. Nothing may crash, and no shown value may be infinite or not a number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "solution/electrochemistry_logic.h"
#include "solution/equation_text_logic.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t options = data[0];
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  // Rows and potentials separated by '|': equation1|potential1|equation2|potential2.
  const std::vector<std::string> parts = SplitInput(input, '|', 4);

  std::string text = input;
  SimplifyEquation(options % 4, text);
  text = input;
  CombineWaterIons(text);
  text = input;
  StripCoefficients(text);
  text = input;
  RemoveElectronTerms(text);
  text = input;
  BlankPhaseTags(text);
  JoinHalfReactions(text, parts[2]);
  TurnHalfCellEquation(input);

  // The balancer's search grows as the eighth power of the middle limit (about a second at the default 10 in a
  // release build); smaller limits keep every input well inside the fuzzer's timeout.
  const CellBalanceOptions balancing{options & 3, 1, 2 + (options >> 2) % 4, 20};
  const CellResult cell = CalculateCell({parts[0], parts[1], parts[2], parts[3]}, balancing);
  EquilibriumRow row{parts[0], parts[1], parts[2], ""};
  const bool equilibriumSolved = SolveEquilibriumRow(row) == FormulaRowResult::kSolved;
  GibbsRow gibbs{parts[0], parts[1], parts[2]};
  const bool gibbsSolved = SolveGibbsRow(gibbs) == FormulaRowResult::kSolved;
  const std::string turned = TurnHalfCellPotential(parts[1]).value_or("");
  const auto shows = [](const std::string& text) { return text.find_first_of("IiNn") != std::string::npos; };
  if (shows(cell.potential) || shows(turned)) __builtin_trap();  // "inf", "nan"
  if (equilibriumSolved && (shows(row.temperature) || shows(row.minusGibbs) || shows(row.lnK) || shows(row.k)))
    __builtin_trap();
  if (gibbsSolved && (shows(gibbs.potential) || shows(gibbs.minusElectrons) || shows(gibbs.gibbs))) __builtin_trap();
  return 0;
}
