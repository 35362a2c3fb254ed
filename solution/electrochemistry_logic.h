// The electrochemistry tool's computations: the cell reaction and potential of two half cells, turning a half
// cell around, and the two formula rows dG = -n F E0 and -dG = R T ln K, each solved for its empty field.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr double kFaradayConstant = 96485.0;  // C/mol
inline constexpr double kGasConstant = 8.31451;      // J/(mol K)

inline constexpr std::size_t kHalfCellReadLength = 93;    // what Calculate reads of a row's equation
inline constexpr std::size_t kCellPotentialReadLength = 37;
inline constexpr std::size_t kTurnReadLength = 253;
inline constexpr std::size_t kFormulaRowReadLength = 35;  // the fields of the two formula rows

struct HalfCellRows {
  std::string equation1, potential1;
  std::string equation2, potential2;
};

// The balancing options (RedoxBalanceFlags: 1 remove repeated species, 2 water, 3 both) and search limits.
struct CellBalanceOptions {
  int flags = 0;
  int limitLow = 1, limitMid = 10, limitHigh = 20;
};

struct CellResult {
  std::string reaction;            // the balanced cell reaction or an error text
  bool keepPotentialFields = false;  // true: the potential fields keep what they show
  std::string potential;           // the cell potential; empty clears the fields
  double potentialValue = 0.0;     // the sum itself, which `potential` shows with six digits at most
  bool illegalNumber = false;      // a potential field is not a number: the number message is due
};

// Joins the rows (a single row keeps its electrons), balances the cell reaction, applies the options and adds
// the potentials. The potential is cut (not rounded) to the decimals its inputs have.
CellResult CalculateCell(const HalfCellRows& rows, const CellBalanceOptions& options);

// The sum of two potential texts (blanks ignored), 0 when both are empty; nullopt when one is not a number or
// the sum is not finite.
std::optional<double> AddCellPotentials(std::string_view potential1, std::string_view potential2);
// The cell potential of two potential texts as shown: "%f" cut to the inputs' decimals, "%G" from 1E6 up;
// empty when both are empty, nullopt as AddCellPotentials.
std::optional<std::string> SumCellPotentials(std::string_view potential1, std::string_view potential2);

// "Br2 + 2e- > 2Br-" becomes "2Br- > Br2 + 2e-", the blanks around ">" kept as they were; nullopt unless the
// text holds exactly one ">".
std::optional<std::string> TurnHalfCellEquation(std::string_view equation);
// The potential of the turned half cell: "1.09" becomes "-1.09", "-0.34" becomes "0.34", "0" stays "0",
// empty stays empty; nullopt when the text is not a number.
std::optional<std::string> TurnHalfCellPotential(std::string_view potential);

// dG = (-n) x F x E0. Each field holds its text; the one empty field (a zero counts as empty) is computed.
struct GibbsRow {
  std::string potential, minusElectrons, gibbs;
};
// -dG = R x T x ln K, then K = e^(ln K).
struct EquilibriumRow {
  std::string temperature, minusGibbs, lnK, k;
};

enum class FormulaRowResult {
  kSolved,
  kCalculationError,  // not exactly one field empty, or a field no number: the calculation-error message
  // A number given or computed that no format can hold (beyond double range above, below the smallest normal
  // double, or a K whose digits a double cannot tell) or a temperature of 0 K or below: the number message,
  // the fields untouched.
  kIllegalNumber,
};
// Computes the one empty field; otherwise the fields stay untouched. `potentialValue`, when given, is the value
// behind the potential text (the cell sum Calculate wrote, which the text shows with six digits at most) and
// is used in its place.
FormulaRowResult SolveGibbsRow(GibbsRow& row, std::optional<double> potentialValue = std::nullopt);
// Computes the empty field when at most one is empty, and K from ln K even when all three were given (then with
// the calculation error).
FormulaRowResult SolveEquilibriumRow(EquilibriumRow& row);

// e^lnK in "%G" form, also beyond double range ("1.97007E+434" for ln K 1000); nullopt when K's power of ten
// is beyond 1E8, where a double no longer tells the digits of its mantissa.
std::optional<std::string> FormatExpOf(double lnK);

// "BEREGNINGSFEIL..." when LanguageCode is 47, "CALCULATION ERROR..." otherwise.
std::string CalculationErrorMessage();

// The fields of examples 1 to 4 (buttons 10247-10250).
struct CellExample {
  const char* equation1;
  const char* equation2;
  const char* potential1;
  const char* potential2;
  const char* minusElectrons;
};
inline constexpr CellExample kCellExamples[] = {
    {"Fe+2 + MnO4- + H+ > Fe+3 + Mn+2 + H2O", "", "", "", ""},
    {"H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", "", "", ""},
    {"Br2 + 2e- > 2Br-", "Cu > Cu+2 + 2e- ", "1.09", "-0.34", "-2"},
    {"Fe+2 > Fe+3 + e-", "O2 + 4H+ + 4e- > 4H2O", "-0.77", "1.23", "-4"},
};

// HalfCellReverseFlags and RedoxBalanceFlags: `bit` 1 or 2 switched (0<->1 and 2<->3, or 0<->2 and 1<->3);
// a value outside 0..3 stays.
int FlipOptionBit(int flags, int bit);
// A value outside 0..3 read from the settings counts as 0.
int ValidOptionFlags(int flags);
