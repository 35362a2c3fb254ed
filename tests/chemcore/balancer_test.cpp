#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "chemcore/balancer.h"
#include "chemcore/element_tables.h"
#include "chemcore/formula_syntax.h"
#include "tests/chemcore/formula_test_support.h"
#include "tests/chemcore/language_scope.h"

namespace {

struct Balanced {
  BalanceStatus status;
  std::string equation;
  std::string table;
  std::string error;
};

Balanced Balance(const std::string& equation, int mid = 10, bool small = false) {
  Balanced out{0, equation, "keep", ""};
  std::uint8_t missingEnthalpy = 0;
  std::uint8_t missingEntropy = 0;
  float enthalpy = 0.0f;
  float entropy = 0.0f;
  LastErrorText.clear();
  const auto balance = small ? BalanceSmallEquation : BalanceEquation;
  out.status = balance(kParsePerFormulaUnit, missingEnthalpy, missingEntropy, 0, 1, mid, 20, enthalpy, entropy,
                       out.equation, out.table);
  out.error = LastErrorText;
  return out;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// Atoms of every element and the charge, reactants minus products, of a balanced equation text.
struct Imbalance {
  std::array<double, kElementCount> atoms{};
  double charge = 0.0;
};

Imbalance ImbalanceOf(const std::string& balanced) {
  Imbalance imbalance;
  const std::vector<std::string> sides = Split(balanced, " = ");
  EXPECT_EQ(sides.size(), 2u) << balanced;
  for (std::size_t side = 0; side < sides.size(); ++side) {
    for (const std::string& term : Split(sides[side], " + ")) {
      std::size_t digits = 0;
      while (digits < term.size() && IsDigitChar(term[digits])) ++digits;
      const double coefficient = digits ? AtoF(term.substr(0, digits)) : 1.0;
      std::string species = term.substr(digits);
      for (const char* tag : {"(g)", "(l)", "(s)", "(aq)"})
        if (species.ends_with(tag)) species.resize(species.size() - std::string_view(tag).size());
      const ParsedFormula parsed = Parse(species, kParsePerFormulaUnit);
      EXPECT_GT(parsed.result, 0.0f) << term;
      const double sign = side == 0 ? coefficient : -coefficient;
      for (int column = 0; column < kElementCount; ++column)
        imbalance.atoms[column] += sign * ElementTotal(parsed.counts, column);
      imbalance.charge += sign * parsed.charge;
    }
  }
  return imbalance;
}

void ExpectConserved(const std::string& balanced) {
  const Imbalance imbalance = ImbalanceOf(balanced);
  for (int column = 0; column < kElementCount; ++column)
    EXPECT_NEAR(imbalance.atoms[column], 0.0, 1e-9) << balanced << " " << ElementTable[column].symbol;
  EXPECT_NEAR(imbalance.charge, 0.0, 1e-6) << balanced;
}

}  // namespace

TEST(BalanceEquation, TextbookEquationsWithinTheDefaultLimits) {
  const struct {
    const char* input;
    const char* balanced;
  } cases[] = {
      {"FeS2+O2>Fe3O4+SO2", "3FeS2 + 8O2 = Fe3O4 + 6SO2"},
      {"2gC3H8+O2>CO2+H2O", "C3H8 + 5O2 = 3CO2 + 4H2O"},
      {"H2+O2>H2O", "2H2 + O2 = 2H2O"},
      {"KClO3>KCl+O2", "2KClO3 = 2KCl + 3O2"},
      {"H2(g)+O2(g)>H2O(l)", "2H2(g) + O2(g) = 2H2O(l)"},
      {"NaCl(aq)+AgNO3(aq)>AgCl(s)+NaNO3(aq)", "NaCl(aq) + AgNO3(aq) = AgCl(s) + NaNO3(aq)"},
      {"Na++Cl->NaCl", "Na+ + Cl- = NaCl"},
      {"CH4+O2>CO2+H2O", "CH4 + 2O2 = CO2 + 2H2O"},
      {"C2H6+O2>CO2+H2O", "2C2H6 + 7O2 = 4CO2 + 6H2O"},
      {"Al+O2>Al2O3", "4Al + 3O2 = 2Al2O3"},
      {"N2+H2>NH3", "N2 + 3H2 = 2NH3"},
      {"Cu+HNO3>Cu(NO3)2+NO+H2O", "3Cu + 8HNO3 = 3Cu(NO3)2 + 2NO + 4H2O"},
      {"Ca3(PO4)2+SiO2+C>CaSiO3+P4+CO", "2Ca3(PO4)2 + 6SiO2 + 10C = 6CaSiO3 + P4 + 10CO"},
      {"NH3+O2>NO+H2O", "4NH3 + 5O2 = 4NO + 6H2O"},
      {"MnO4-+Fe+2+H+>Mn+2+Fe+3+H2O", "MnO4- + 5Fe+2 + 8H+ = Mn+2 + 5Fe+3 + 4H2O"},
      {"Cl2+OH->Cl-+ClO3-+H2O", "3Cl2 + 6OH- = 5Cl- + ClO3- + 3H2O"},
      {"Fe+3+e->Fe+2", "Fe+3 + e- = Fe+2"},
      {"KClO3+C12H22O11>KCl+CO2+H2O", "8KClO3 + C12H22O11 = 8KCl + 12CO2 + 11H2O"},
      {"2mNa++Cl->NaCl", "Na+ + Cl- = NaCl"},
      {"CaCO3>CaO+CO2", "CaCO3 = CaO + CO2"},
      {"Fe2O3+CO>Fe+CO2", "Fe2O3 + 3CO = 2Fe + 3CO2"},
      {"Zn+HCl>ZnCl2+H2", "Zn + 2HCl = ZnCl2 + H2"},
      {"H2O2>H2O+O2", "2H2O2 = 2H2O + O2"},
      {"C6H12O6+O2>CO2+H2O", "C6H12O6 + 6O2 = 6CO2 + 6H2O"},
      {"D2+O2>D2O", "2D2 + O2 = 2D2O"},
  };
  for (const auto& c : cases) {
    const Balanced result = Balance(c.input);
    EXPECT_EQ(result.status, kBalanced) << c.input << ": " << result.error;
    EXPECT_EQ(result.equation, c.balanced) << c.input;
    if (result.status == kBalanced) ExpectConserved(result.equation);
  }
}

TEST(BalanceEquation, EquationsThatNeedLargerLimits) {
  LanguageScope english(kLanguageEnglish);
  const struct {
    const char* input;
    int mid;
    const char* balanced;
  } cases[] = {
      {"C8H18+O2>CO2+H2O", 25, "2C8H18 + 25O2 = 16CO2 + 18H2O"},
      {"KMnO4+HCl>KCl+MnCl2+H2O+Cl2", 16, "2KMnO4 + 16HCl = 2KCl + 2MnCl2 + 8H2O + 5Cl2"},
      {"FeS2+O2>Fe2O3+SO2", 11, "4FeS2 + 11O2 = 2Fe2O3 + 8SO2"},
      {"As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2", 14,
       "As2S3 + 14NaNO3 + 6Na2CO3 = 2Na3AsO4 + 3Na2SO4 + 14NaNO2 + 6CO2"},
  };
  for (const auto& c : cases) {
    const Balanced atDefaults = Balance(c.input);
    EXPECT_EQ(atDefaults.status, kNoSolution) << c.input;
    EXPECT_EQ(atDefaults.error, "Error 27 :Problem caused by:Iterative limit, real numbers or unsolvable problem !");
    EXPECT_EQ(atDefaults.table, "keep");
    const Balanced wider = Balance(c.input, c.mid);
    EXPECT_EQ(wider.status, kBalanced) << c.input;
    EXPECT_EQ(wider.equation, c.balanced) << c.input;
    if (wider.status == kBalanced) ExpectConserved(wider.equation);
  }
}

TEST(BalanceEquation, FailuresAndTheirTexts) {
  LanguageScope english(kLanguageEnglish);
  const std::string thirteen = "H2+H2+H2+H2+H2+H2+H2>H2+H2+H2+H2+H2+H2";
  const struct {
    std::string input;
    BalanceStatus status;
    std::string error;
  } cases[] = {
      {"", 4, "Error 11 :Missing balance expr. !"},
      {"H2+O2=H2O", 4, "Error 14 :Error in balance expr. !"},
      {"H2  O2>H2O2", 4, "Error 14 :Error in balance expr. !"},
      {"A>B>C", 9, "Error 1 :Misplaced or illegal symbol(s)/token(s) in formula  !"},
      {"(H2>O2", 22, "Error 50 :Bracket error:Uneven number of left/right brackets  !"},
      {"H2(g)2>H2", 23, "Error 52 :Illegal character(s) placed after phase (g),(l)..  !"},
      {"H2>O2", 2, "Error 26 :Missing 'O' in one side of expr. !"},
      {"O2>H2", 1, "Error 26 :Missing 'O' in one side of expr. !"},
      {"Xx+O2>XxO2", 4, "Error 15 :Error in formula: XxO2 !"},
      {"H2O?>H2O", 4, "Error 15 :Error in formula: H2O? !"},
      {"CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2CH3+O2>CO2+H2O", 4,
       "Error 16 :To many characters in formula: CH3CH2CH2CH2CH2..... !"},
      {"CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2CH2CH2CH2CH3+O2>CO2+H2O", 3,
       "Error 17 :Max number of characters in formula = 40 !"},
      {thirteen, 6, "Error 31 :Number of species exeed solvable limit !"},
      {"H2O+H2O2+HO+H2O3+H3O+H4O2+H2O4+H5O+H3O2>HO2+H6O", 8, "Error 32 :Number of groups exeed solvable limit !"},
      {"H2O>H2O2", 5, "Error 27 :Problem caused by:Iterative limit, real numbers or unsolvable problem !"},
  };
  for (const auto& c : cases) {
    const Balanced result = Balance(c.input);
    EXPECT_EQ(result.status, c.status) << c.input;
    EXPECT_EQ(result.error, c.error) << c.input;
    EXPECT_EQ(result.table, "keep") << c.input;
  }
  EXPECT_EQ(Balance("FeS2(s)+O2(g)>Fe3O4+Xx").equation, "FeS2 O2 Fe3O4+Xx") << "species as split, Xx+ a cation";
}

TEST(BalanceEquation, TableOfAmountsAndMasses) {
  EXPECT_EQ(Balance("FeS2+O2>Fe3O4+SO2").table,
            "FeS2\t\t\t\t\t3\t\t359.931 \nO2\t\t\t\t\t8\t\t255.99 \nFe3O4\t\t\t\t\t1\t\t231.533 \n"
            "SO2\t\t\t\t\t6\t\t384.389 \n");
  EXPECT_EQ(Balance("H2(g)+O2(g)>H2O(l)").table.substr(0, 11), "H2(g)\t\t\t\t\t2");
  EXPECT_EQ(Balance("CH3CH2OH+O2>CO2+H2O").table.substr(0, 15), "CH3CH2OH\t\t\t\t1\t\t");

  // Two given amounts: oxygen runs out first and decides every row.
  const Balanced limited = Balance("5gC3H8+3gO2>CO2+H2O");
  ASSERT_EQ(limited.status, kBalanced);
  const struct {
    const char* species;
    double amount;
    double mass;
  } rows[] = {{"C3H8", 0.0187507, 0.826841}, {"O2", 0.0937535, 3}, {"CO2", 0.0562521, 2.47564}, {"H2O", 0.0750028, 1.3512}};
  const std::vector<std::string> lines = Split(limited.table, " \n");
  ASSERT_EQ(lines.size(), 5u);
  double reactantMass = 0.0;
  double productMass = 0.0;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::vector<std::string> fields = Split(lines[i], "\t");
    EXPECT_EQ(fields.front(), rows[i].species);
    const double amount = AtoF(fields[fields.size() - (fields[fields.size() - 2].empty() ? 3 : 2)]);
    const double mass = AtoF(fields.back());
    EXPECT_NEAR(amount, rows[i].amount, rows[i].amount * 2e-6) << rows[i].species;
    EXPECT_NEAR(mass, rows[i].mass, rows[i].mass * 2e-6) << rows[i].species;
    (i < 2 ? reactantMass : productMass) += mass;
  }
  EXPECT_NEAR(reactantMass, productMass, 1e-4);

  // One given amount: the other rows follow it.
  const std::vector<std::string> propane = Split(Balance("2gC3H8+O2>CO2+H2O").table, " \n");
  EXPECT_EQ(propane[0], "C3H8\t\t\t\t\t0.0453551\t2");
  EXPECT_EQ(propane[1], "O2\t\t\t\t\t0.226775\t7.25654");
}

TEST(BalanceSmallEquation, JoinsWithoutBlanksAndHoldsSixSpecies) {
  LanguageScope english(kLanguageEnglish);
  EXPECT_EQ(Balance("FeS2+O2>Fe3O4+SO2", 10, true).equation, "3FeS2+8O2=Fe3O4+6SO2");
  EXPECT_EQ(Balance("Na++Cl->NaCl", 10, true).equation, "Na++Cl-=NaCl");
  const Balanced seven = Balance("H2+H2+H2+H2>H2+H2+H2", 10, true);
  EXPECT_EQ(seven.status, kTooManySpecies);
  EXPECT_EQ(seven.error, "Error 31 :Number of species exeed solvable limit !");
  EXPECT_EQ(Balance("H2O+H2O2+HO+H2O3+H3O>H4O2", 10, true).status, kTooManyGroups);
  EXPECT_EQ(Balance("Cu+HNO3>Cu(NO3)2+NO+H2O", 10, true).equation, "3Cu+8HNO3=3Cu(NO3)2+2NO+4H2O");
}
