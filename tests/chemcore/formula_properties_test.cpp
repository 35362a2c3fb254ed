#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "base/numbers.h"
#include "chemcore/element_tables.h"
#include "tests/chemcore/formula_test_support.h"
#include "tests/chemcore/language_scope.h"

namespace {

// Random formulas of element symbols, counts and nested groups, without isotope marks.
class FormulaGenerator {
 public:
  explicit FormulaGenerator(unsigned seed) : random_(seed) {}

  std::string Formula(int depth = 0) {
    std::string formula;
    const int parts = Pick(1, 4);
    for (int part = 0; part < parts; ++part) {
      if (depth < 2 && Pick(0, 4) == 0) {
        formula += "(" + Formula(depth + 1) + ")";
      } else {
        formula += ElementTable[Pick(0, kElementCount - 1)].symbol;
      }
      if (Pick(0, 1)) formula += std::to_string(Pick(2, 12));
    }
    return formula;
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  std::mt19937 random_;
};

double CountedMass(const FormulaCounts& counts) {
  double mass = 0.0;
  for (int column = 0; column < kElementCount; ++column) {
    mass += static_cast<double>(counts[kPlainAtomRow][column]) * ElementTable[column].atomicWeight;
    for (int slot = 0; slot < kIsotopeSlotCount; ++slot)
      mass += static_cast<double>(counts[slot][column]) * IsotopeTable[column].mass[slot];
  }
  return mass;
}

void ExpectClose(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-5 + 1e-6) << what;
}

}  // namespace

TEST(FormulaProperties, MassIsTheSumOfItsAtomsAndSurvivesNormalisation) {
  FormulaGenerator generator(20240601);
  int checked = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string formula = generator.Formula();
    if (formula.size() > kMaxFormulaLength) continue;
    const ParsedFormula parsed = Parse(formula, kParseNormalise);
    ASSERT_GT(parsed.result, 0.0f) << formula << " " << parsed.error;
    ExpectClose(parsed.result, CountedMass(parsed.counts), formula);

    const ParsedFormula again = Parse(parsed.formula);
    EXPECT_EQ(again.result, parsed.result) << formula << " -> " << parsed.formula;
    EXPECT_EQ(again.counts, parsed.counts) << formula << " -> " << parsed.formula;
    ++checked;
  }
  EXPECT_GT(checked, 1500);
}

TEST(FormulaProperties, MassIsAdditiveOverPartsAndMultipliers) {
  FormulaGenerator generator(7);
  for (int i = 0; i < 1000; ++i) {
    const std::string first = generator.Formula(1);
    const std::string second = generator.Formula(1);
    const int multiplier = generator.Pick(2, 9);
    const std::string hydrate = first + "*" + std::to_string(multiplier) + second;
    if (hydrate.size() > kMaxFormulaLength) continue;
    const double a = Parse(first).result;
    const double b = Parse(second).result;
    ExpectClose(Parse(hydrate).result, a + multiplier * b, hydrate);
    ExpectClose(Parse("(" + first + ")" + std::to_string(multiplier)).result, multiplier * a, first);

    const ParsedFormula grams = Parse(std::to_string(multiplier) + "g" + first);
    ExpectClose(grams.result, multiplier / a, "grams of " + first);
    ExpectClose(CountedMass(grams.counts), multiplier, "atoms in grams of " + first);
  }
}

TEST(FormulaProperties, IsotopeMarksKeepElementTotalsThroughNormalisation) {
  FormulaGenerator generator(99);
  for (int i = 0; i < 500; ++i) {
    int column;
    do column = generator.Pick(0, kElementCount - 1);
    while (IsotopeTable[column].count == 0);
    const int slot = generator.Pick(0, IsotopeTable[column].count - 1);
    const std::string formula = std::string(ElementTable[column].symbol) + "[" +
                                std::to_string(IsotopeMassNumber(IsotopeTable[column], slot)) + "]" +
                                std::to_string(generator.Pick(1, 5)) + generator.Formula(1);
    if (formula.size() > kMaxFormulaLength) continue;
    const ParsedFormula marked = Parse(formula, kParseNormalise);
    ASSERT_GT(marked.result, 0.0f) << formula;
    EXPECT_EQ(marked.isotopeFlags[column], 1) << formula;
    ExpectClose(marked.result, CountedMass(marked.counts), formula);
    const ParsedFormula plain = Parse(marked.formula);
    for (int each = 0; each < kElementCount; ++each)
      EXPECT_EQ(ElementTotal(plain.counts, each), ElementTotal(marked.counts, each)) << formula;
  }
}

TEST(FormulaProperties, AnyTextGivesANumberedErrorOrAFiniteResult) {
  LanguageScope english(kLanguageEnglish);
  const std::string alphabet = "HCONaClSFeDe()[]*+-.,?mg0123456789 Ex";
  std::mt19937 random(5);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 24)(random);
    for (int k = 0; k < length; ++k)
      text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    const ParsedFormula parsed = Parse(text, kParseNormalise, kRequestElectronCount);
    if (parsed.result == -1.0f) {
      const int code = AtoI(parsed.error.substr(6));
      EXPECT_TRUE(parsed.error.starts_with("Error ") && code >= 1 && code <= 10) << text << ": " << parsed.error;
      continue;
    }
    EXPECT_TRUE(std::isfinite(parsed.result) && parsed.result >= 0.0f) << text;
    EXPECT_TRUE(std::isfinite(parsed.value) && std::isfinite(parsed.charge)) << text;
    for (const auto& row : parsed.counts)
      for (const float count : row) EXPECT_TRUE(std::isfinite(count)) << text;
  }
}
