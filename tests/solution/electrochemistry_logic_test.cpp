// The electrochemistry tool's computations: cell reactions and potentials, turning half cells, and the two
// formula rows with an equilibrium constant beyond double range.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chemcore/language.h"
#include "solution/electrochemistry_logic.h"
#include "tests/chemcore/language_scope.h"

namespace {

// One case for CalculateCell. The rows are given as first equation, first potential, second
// equation, second potential, and the flags are passed as the options.
struct CellCase {
  HalfCellRows rows;
  int flags;
  const char* reaction;
  const char* potential;
};

}  // namespace

// The potentials add, for example 1.09 + (-0.34) = 0.75 and 0.76 + 0.34 = 1.10. With one row
// empty, the other row's reaction and potential are returned as they are. Flag 3 drops the (s) and
// (aq) marks from the reaction. Errors come as English text in the reaction, with an empty
// potential.
TEST(Electrochemistry, CellReactionsAndPotentials) {
  LanguageScope english(kLanguageEnglish);
  const CellCase cases[] = {
      {{"Br2 + 2e- > 2Br-", "1.09", "Cu > Cu+2 + 2e- ", "-0.34"}, 0, "Br2 + Cu = 2Br- + Cu+2", "0.75"},
      {{"Fe+2 > Fe+3 + e-", "-0.77", "O2 + 4H+ + 4e- > 4H2O", "1.23"}, 0, "4Fe+2 + O2 + 4H+ = 4Fe+3 + 2H2O", "0.46"},
      {{"Zn > Zn+2 + 2e-", "0.76", "Cu+2 + 2e- > Cu", "0.34"}, 0, "Zn + Cu+2 = Zn+2 + Cu", "1.10"},
      {{"Cu > Cu+2 + 2e-", "-0.34", "Ag+ + e- > Ag", "0.80"}, 0, "Cu + 2Ag+ = Cu+2 + 2Ag", "0.46"},
      {{"Fe+2 + MnO4- + H+ > Fe+3 + Mn+2 + H2O", "", "", ""}, 0, "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O", ""},
      {{"H2C2O4 > 2CO2 + 2H+ + 2e-", "", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", ""}, 1,
       "3H2C2O4 + Cr2O7-2 + 8H+ = 6CO2 + 2Cr+3 + 7H2O", ""},
      {{"Zn(s) > Zn+2(aq) + 2e-", "0.76", "Cu+2(aq) + 2e- > Cu(s)", "0.34"}, 3, "Zn + Cu+2 = Zn+2 + Cu", "1.10"},
      {{"", "", "Cu > Cu+2 + 2e- ", "-0.34"}, 0, "Cu = Cu+2 + 2e-", "-0.34"},
      {{"Br2 + 2e- > 2Br-", "1.09", "Cu+2 + 2e- > Cu", "0.34"}, 0,
       "Error 27 :Problem caused by:Iterative limit, real numbers or unsolvable problem !", ""},
      {{"", "1", "", "2"}, 0, "Error 11 :Missing balance expr. !", ""},
      {{"H2O > H2O", "", "", ""}, 1, "Error 53 :Species may have been removed i.e. H2O = H2O -->  ? = ?  !", ""},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.rows.equation1 + " | " + c.rows.equation2);
    const CellResult result = CalculateCell(c.rows, {c.flags});
    EXPECT_EQ(result.reaction, c.reaction);
    EXPECT_EQ(result.potential, c.potential);
    // No case here asks to keep the potential fields or has a bad number.
    EXPECT_FALSE(result.keepPotentialFields);
    EXPECT_FALSE(result.illegalNumber);
  }
}

// The comma makes the potential invalid, yet the reaction is still balanced; only the potential
// stays empty.
TEST(Electrochemistry, ACommaInAPotentialIsNoNumber) {
  const CellResult result = CalculateCell({"Zn > Zn+2 + 2e-", "0,76", "Cu+2 + 2e- > Cu", "0.34"}, {});
  EXPECT_EQ(result.reaction, "Zn + Cu+2 = Zn+2 + Cu");
  EXPECT_TRUE(result.illegalNumber);
  EXPECT_EQ(result.potential, "");
}

TEST(Electrochemistry, PotentialSumsAreCutToTheDecimalsOfTheInputs) {
  struct SumCase {
    const char* first;
    const char* second;
    std::optional<std::string> sum;
  };
  const SumCase cases[] = {
      {"1", "0.5", "1.5"},        {"-1", "2", "1"},           {"1.125", "0.5", "1.625"},
      {"1000", "0.5", "1000.5"},  {"-0.76", "0.34", "-0.42"}, {"", "", ""},
      {" 1 .5", "", "1.5"},       {"0.1234567", "0", "0.123457"}, {"1e-3", "0", "0.001"},
      {"0,34", "1.09", std::nullopt}, {"1.09", "abc", std::nullopt}, {"1E308", "1E308", std::nullopt},
  };
  for (const SumCase& c : cases) EXPECT_EQ(SumCellPotentials(c.first, c.second), c.sum) << c.first << " + " << c.second;
}

// The two sides trade places around the one ">", and each blank stays on its side: "A >B" turns
// into "B >A". A second ">" or none at all gives nullopt.
TEST(Electrochemistry, TurningAHalfCellKeepsTheBlanksAroundTheArrow) {
  struct TurnCase {
    const char* input;
    std::optional<std::string> turned;
  };
  const TurnCase cases[] = {
      {"Br2 + 2e- > 2Br-", "2Br- > Br2 + 2e-"}, {"Cu>Cu+2+2e-", "Cu+2+2e->Cu"}, {"A >B", "B >A"},
      {"A> B", "B> A"},  {"A > B > C", std::nullopt}, {"A = B", std::nullopt},
  };
  for (const TurnCase& c : cases) EXPECT_EQ(TurnHalfCellEquation(c.input), c.turned) << c.input;
}

// The sign flips and the exponent form is kept. "-0.0" becomes "0", blanks are dropped, an empty
// field stays empty and a comma gives nullopt.
TEST(Electrochemistry, TurningAPotentialChangesItsSign) {
  struct TurnCase {
    const char* input;
    std::optional<std::string> turned;
  };
  const TurnCase cases[] = {
      {"1.09", "-1.09"}, {"-0.34", "0.34"}, {"+0.34", "-0.34"}, {"0", "0"},         {"-0.0", "0"},
      {"", ""},          {" 1. 5 ", "-1.5"}, {"1e-3", "-1e-3"}, {"-1E+2", "1E+2"}, {"0,34", std::nullopt},
  };
  for (const TurnCase& c : cases) EXPECT_EQ(TurnHalfCellPotential(c.input), c.turned) << c.input;
}

// The row holds potential, minus electrons and Gibbs energy. The one empty field is solved, for
// example 0.75 × -2 × 96485 = -144727.5, shown as -144728. A zero potential, a full row, a comma
// or an overflow leave the row unsolved and unchanged.
TEST(Electrochemistry, TheGibbsRowSolvesItsOneEmptyField) {
  struct GibbsCase {
    GibbsRow row;
    bool solved;
    GibbsRow expected;
  };
  const GibbsCase cases[] = {
      {{"0.75", "-2", ""}, true, {"0.75", "-2", "-144728"}},
      {{"0.46", "-4", ""}, true, {"0.46", "-4", "-177532"}},
      {{"1.10", "-2", ""}, true, {"1.10", "-2", "-212267"}},
      {{"0.46", "-2", ""}, true, {"0.46", "-2", "-88766.2"}},
      {{"", "-2", "-212267"}, true, {"1.1", "-2", "-212267"}},
      {{"1.1", "", "-212267"}, true, {"1.1", "-2", "-212267"}},
      {{"0", "-2", ""}, false, {"0", "-2", ""}},
      {{"1", "-2", "5"}, false, {"1", "-2", "5"}},
      {{"0,75", "-2", ""}, false, {"0,75", "-2", ""}},
      {{"1E300", "-1E10", ""}, false, {"1E300", "-1E10", ""}},
  };
  for (const GibbsCase& c : cases) {
    GibbsRow row = c.row;
    EXPECT_EQ(SolveGibbsRow(row) == FormulaRowResult::kSolved, c.solved) << c.row.potential << " " << c.row.minusElectrons << " " << c.row.gibbs;
    EXPECT_EQ(row.potential, c.expected.potential);
    EXPECT_EQ(row.minusElectrons, c.expected.minusElectrons);
    EXPECT_EQ(row.gibbs, c.expected.gibbs);
  }
}

// The row holds temperature, minus Gibbs, lnK and K, with lnK = minusGibbs / (R·T). For example
// 5000 / (8.314 × 298.15) ≈ 2.01697, and K = e^2.01697 ≈ 7.51549. K is written as text, so lnK =
// 1000 still gives 1.97007E+434. When both minusGibbs and lnK are given, the row reports unsolved,
// yet K is filled in from lnK.
TEST(Electrochemistry, TheEquilibriumRowGivesKAlsoBeyondDoubleRange) {
  struct KCase {
    EquilibriumRow row;
    bool solved;
    EquilibriumRow expected;
  };
  const KCase cases[] = {
      {{"298.15", "5000", "", ""}, true, {"298.15", "5000", "2.01697", "7.51549"}},
      {{"298.15", "-10000", "", ""}, true, {"298.15", "-10000", "-4.03393", "0.0177046"}},
      {{"298.15", "212267", "", ""}, true, {"298.15", "212267", "85.6271", "1.53942E+37"}},
      {{"298.15", "356995", "", ""}, true, {"298.15", "356995", "144.009", "3.48708E+62"}},
      {{"298.15", "", "1000", ""}, true, {"298.15", "2.47897E+06", "1000", "1.97007E+434"}},
      {{"298.15", "", "-1000", ""}, true, {"298.15", "-2.47897E+06", "-1000", "5.07596E-435"}},
      {{"", "5000", "2.01697", ""}, true, {"298.149", "5000", "2.01697", "7.51552"}},
      {{"298.15", "5000", "1", ""}, false, {"298.15", "5000", "1", "2.71828"}},
      {{"298.15", "", "", ""}, false, {"298.15", "", "", ""}},
      {{"298,15", "5000", "", ""}, false, {"298,15", "5000", "", ""}},
      {{"298.15", "", "1E300", ""}, false, {"298.15", "", "1E300", ""}},
  };
  for (const KCase& c : cases) {
    EquilibriumRow row = c.row;
    EXPECT_EQ(SolveEquilibriumRow(row) == FormulaRowResult::kSolved, c.solved) << c.row.temperature << " " << c.row.minusGibbs << " " << c.row.lnK;
    EXPECT_EQ(row.temperature, c.expected.temperature);
    EXPECT_EQ(row.minusGibbs, c.expected.minusGibbs);
    EXPECT_EQ(row.lnK, c.expected.lnK);
    EXPECT_EQ(row.k, c.expected.k);
  }
}

// FlipOptionBit toggles a bit (3 with bit 1 gives 2) and leaves a value outside 0 to 3 as it is.
// ValidOptionFlags turns any value outside 0 to 3 into 0.
TEST(Electrochemistry, OptionBitsFlipWithinZeroToThree) {
  EXPECT_EQ(FlipOptionBit(0, 1), 1);
  EXPECT_EQ(FlipOptionBit(3, 1), 2);
  EXPECT_EQ(FlipOptionBit(1, 2), 3);
  EXPECT_EQ(FlipOptionBit(7, 2), 7);
  EXPECT_EQ(ValidOptionFlags(7), 0);
  EXPECT_EQ(ValidOptionFlags(-1), 0);
  EXPECT_EQ(ValidOptionFlags(2), 2);
}
