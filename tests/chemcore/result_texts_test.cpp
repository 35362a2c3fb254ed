/*
 * Checks the two formatters for formula results. FormatAmountLine writes a one-line mass or amount
 * summary, chosen by the parsed result kind, in the active language. FormatComposition turns
 * element counts into either a tab-separated table of count, mass and mass percent or a compact
 * formula. Each formula first goes through the support Parse helper, and its kind, value, result,
 * counts and isotope flags feed the formatters directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chemcore/element_tables.h"
#include "chemcore/result_texts.h"
#include "tests/chemcore/formula_test_support.h"
#include "tests/chemcore/language_scope.h"

namespace {

// Parsing happens before the LanguageScope is entered, so only the formatting runs under the
// chosen language. The line is seeded with "old", so text left over from before would spoil the
// comparison.
std::string AmountLine(const std::string& formula, std::int32_t language) {
  const ParsedFormula parsed = Parse(formula);
  LanguageScope scope(language);
  std::string line = "old";
  EXPECT_EQ(FormatAmountLine(parsed.kind, parsed.value, parsed.result, line), 0);
  return line;
}

// The default mode is the table. The "old" seed must not appear in what FormatComposition returns.
std::string Composition(const std::string& formula, std::uint8_t mode = kCompositionTable) {
  const ParsedFormula parsed = Parse(formula);
  std::string text = "old";
  return FormatComposition(parsed.counts, text, parsed.isotopeFlags, mode);
}

}  // namespace

TEST(FormatAmountLine, EveryKindInBothLanguages) {
  const struct {
    const char* formula;
    const char* english;
    const char* norwegian;
  } cases[] = {
      {"H2SO4", "Formula mass = 98.0795g/mol", "Formelmasse = 98.0795g/mol"},
      {"2mH2SO4", "Mass = 196.159g", "Masse = 196.159g"},
      {"2gH2SO4", "Amount(n) = 0.0203916mol", "Mengde(n) = 0.0203916mol"},
      {"2gS,H2SO4", "Mass = 6.11735g  Amount(n) = 0.0623714mol", "Masse = 6.11735g  Mengde(n) = 0.0623714mol"},
  };
  // Each formula runs in English, in Norwegian and with language code 1, and code 1 is expected to
  // give the Norwegian wording.
  for (const auto& c : cases) {
    EXPECT_EQ(AmountLine(c.formula, kLanguageEnglish), c.english) << c.formula;
    EXPECT_EQ(AmountLine(c.formula, kLanguageNorwegian), c.norwegian) << c.formula;
    EXPECT_EQ(AmountLine(c.formula, 1), c.norwegian) << "only 44 is English";
  }
  LanguageScope english(kLanguageEnglish);
  std::string line;
  // Kind 1 prints only the amount. Kind 2 prints the formula mass, two blanks, then the amount.
  FormatAmountLine(1, 98.0795f, 0.5f, line);
  EXPECT_EQ(line, "Amount(n) = 0.5mol");
  FormatAmountLine(2, 49.0398f, 0.5f, line);
  EXPECT_EQ(line, "Formula mass = 49.0398g/mol  Amount(n) = 0.5mol");
  // These kinds must clear the line instead of leaving "old" in it.
  for (const int kind : {-1, 6, 100}) {
    line = "old";
    FormatAmountLine(kind, 1.0f, 1.0f, line);
    EXPECT_EQ(line, "") << kind;
  }
}

// A row is the symbol, the count, the mass in g/mol and the mass percent to six decimals,
// tab-separated with a trailing blank. The percent is the row mass over the sum of the row masses:
// 2.01588 / 98.0795 × 100 ≈ 2.055354 for H in H2SO4. Rows follow atomic number (H, C, O, S, Ca),
// and an isotope row follows its plain element.
TEST(FormatComposition, TableRows) {
  const struct {
    const char* formula;
    const char* table;
  } cases[] = {
      {"H2SO4", "H\t2\t\t2.01588\t\t2.055354 \nO\t4\t\t63.9976\t\t65.250753 \nS\t1\t\t32.066\t\t32.693894 \n"},
      {"CaCO3", "C\t1\t\t12.011\t\t12.000535 \nO\t3\t\t47.9982\t\t47.956383 \nCa\t1\t\t40.078\t\t40.043082 \n"},
      {"H[2]2SO4", "H[2]\t2\t\t4.028\t\t4.024314 \nO\t4\t\t63.9976\t\t63.939031 \nS\t1\t\t32.066\t\t32.036656 \n"},
      {"HDO", "H\t1\t\t1.00794\t\t5.298996 \nH[2]\t1\t\t2.014\t\t10.588107 \nO\t1\t\t15.9994\t\t84.112897 \n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Composition(c.formula), c.table) << c.formula;
  // With 2 g given, the count column becomes mol of H atoms (2 × 0.0203916 = 0.0407832). The mass
  // column becomes grams of H (0.0407832 × 1.00794 ≈ 0.0411071), and the percent does not change.
  EXPECT_EQ(Composition("2gH2SO4").substr(0, 32), "H\t0.0407832\t0.0411071\t2.055354 \n");
  for (const char* single : {"B12", "O3", "10gFe", "Fe"})  // a one-element formula is all of the mass
    EXPECT_EQ(Composition(single).substr(Composition(single).rfind('\t')), "\t100.000000 \n") << single;
  // These checks do not fix the row order. Glucose gives about 6.71 % H, 40.00 % C and 53.28 % O.
  EXPECT_NE(Composition("C6H12O6").find("\t6.713719 \n"), std::string::npos);
  EXPECT_NE(Composition("C6H12O6").find("\t40.001624 \n"), std::string::npos);
  EXPECT_NE(Composition("C6H12O6").find("\t53.284657 \n"), std::string::npos);
}

TEST(FormatComposition, CompactFormula) {
  const struct {
    const char* formula;
    const char* compact;
  } cases[] = {
      {"H2SO4", "H2O4S"},     {"CuSO4*5H2O", "H10O9SCu"}, {"H[2]2SO4", "H[2]2O4S"}, {"Fe0.95O", "OFe0.95"},
      {"CaCO3", "CO3Ca"},     {"HDO", "HH[2]O"},          {"H1000000", "H1E+06"},   {"H100000", "H100000"},
      {"Sn[120]", "Sn[120]"}, {"0.5mH2", "H"},            {"H1e30", "H1E+30"},
  };
  // The compact form keeps the table's element order and drops counts of 1. It writes counts of
  // 1000000 and more in E notation, while 100000 stays plain, and it keeps isotope brackets and
  // fractional counts. A mol prefix scales the counts: 0.5 × 2 = 1, so "0.5mH2" gives just "H".
  for (const auto& c : cases) EXPECT_EQ(Composition(c.formula, kCompactFormula), c.compact) << c.formula;
}

// Forty distinct symbols give forty rows with one line feed each. The ASSERT first makes sure the
// built formula fits kMaxFormulaLength.
TEST(FormatComposition, EveryAtomOfALongFormulaGetsItsRow) {
  std::string formula;
  for (int column = 0; column < 40; ++column) formula += ElementTable[column].symbol;
  ASSERT_LE(formula.size(), kMaxFormulaLength);
  const std::string table = Composition(formula);
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 40);
}
