#include <gtest/gtest.h>

#include <string>

#include "base/numbers.h"
#include "tests/chemcore/formula_test_support.h"
#include "tests/chemcore/language_scope.h"

namespace {

constexpr int kH = 0, kC = 5, kN = 6, kO = 7, kP = 14, kS = 15, kFe = 25, kSn = 49;

bool CountsAreZero(const FormulaCounts& counts) {
  for (const auto& row : counts)
    for (const float count : row)
      if (count != 0.0f) return false;
  return true;
}

}  // namespace

TEST(ParseFormula, MolarMasses) {
  const struct {
    const char* formula;
    const char* mass;
  } cases[] = {
      {"H2O", "18.0153"},          {"NaCl", "58.4425"},           {"C6H12O6", "180.158"},
      {"CaCO3", "100.087"},        {"Ca3(PO4)2", "310.177"},      {"Al2(SO4)3", "342.154"},
      {"(NH4)2SO4", "132.141"},    {"K2Cr2O7", "294.185"},        {"C12H22O11", "342.3"},
      {"C8H10N4O2", "194.193"},    {"Na2S2O3*5H2O", "248.186"},   {"K3[Fe(CN)6]", "329.246"},
      {"KMnO4", "158.034"},        {"Mn", "54.938"},              {"H2SO4", "98.0795"},
      {"CuSO4*5H2O", "249.686"},   {"2CuSO4*5H2O", "409.296"},    {"CuSO4*5H2O*2NH3", "283.747"},
      {"[Cu(NH3)4]SO4*H2O", "245.747"}, {"K4[Fe(CN)6]", "368.345"}, {"Ca((OH)2)", "74.0927"},
      {"Ca(OH)2", "74.0927"},      {"Fe0.95O", "69.0521"},        {"H(O)2(C(N)3(P(S)4)5)6", "5134.33"},
      {"H[2]2SO4", "100.092"},     {"D2O", "20.0274"},            {"H(2)2O", "20.0274"},
      {"C(13)O2", "45.0022"},      {"U(235)F6", "349.034"},       {"U(238)", "238.051"},
      {"H)(O", "17.0073"},         {".5H2O", "9.00764"},          {"H2O(0)", "18.0153"},
      {"H0", "0"},                 {"H2O ", "18.0153"},
  };
  for (const auto& c : cases) {
    const ParsedFormula parsed = Parse(c.formula);
    EXPECT_EQ(FormatG(parsed.result), c.mass) << c.formula;
    EXPECT_EQ(parsed.kind, kKindPlain) << c.formula;
    EXPECT_EQ(parsed.value, 1.0f) << c.formula;
    EXPECT_EQ(parsed.error, "") << c.formula;
  }
  EXPECT_EQ(FormatG(Parse(std::string(77, 'H')).result), "77.6114");
}

TEST(ParseFormula, AmountsMassesAndElementSpecificAmounts) {
  const struct {
    const char* formula;
    const char* result;
    FormulaResultKind kind;
    const char* value;
  } cases[] = {
      {"2gH2SO4", "0.0203916", 4, "98.0795"},   {"2mH2SO4", "196.159", 3, "2"},
      {"1gNaCl", "0.0171108", 4, "58.4425"},    {"0.5mCaCO3", "50.0436", 3, "0.5"},
      {"2.5e-3gNaCl", "4.27771E-05", 4, "58.4425"},
      {"2gS,H2SO4", "0.0623714", 5, "6.11735"}, {"2mS,H2SO4", "2", 5, "196.159"},
      {"2S,H2SO4", "2", 5, "196.159"},          {"S,H2SO4", "1", 5, "98.0795"},
      {"2mO2,H2O", "4", 5, "72.0611"},          {"2gO2,H2O", "0.125005", 5, "2.25199"},
      {"2gO,H2O", "0.125005", 5, "2.25199"},    {"2gD,D2O", "0.496524", 5, "9.94409"},
      {"2gC(13),C(13)O2", "0.153806", 5, "6.92162"},
      {"10gC,C6H12O6", "0.138762", 5, "24.999"}, {"2mNa,Na2CO3", "1", 5, "105.989"},
      {"0gH2O", "0", 3, "0"},
  };
  for (const auto& c : cases) {
    const ParsedFormula parsed = Parse(c.formula);
    EXPECT_EQ(FormatG(parsed.result), c.result) << c.formula;
    EXPECT_EQ(parsed.kind, c.kind) << c.formula;
    EXPECT_EQ(FormatG(parsed.value), c.value) << c.formula;
  }
}

TEST(ParseFormula, CountsPerElementAndIsotope) {
  const ParsedFormula acid = Parse("H2SO4");
  EXPECT_EQ(acid.counts[kPlainAtomRow][kH], 2.0f);
  EXPECT_EQ(acid.counts[kPlainAtomRow][kS], 1.0f);
  EXPECT_EQ(acid.counts[kPlainAtomRow][kO], 4.0f);
  float all = 0.0f;
  for (const auto& row : acid.counts)
    for (const float count : row) all += count;
  EXPECT_EQ(all, 7.0f);

  const ParsedFormula grams = Parse("2gH2SO4");
  EXPECT_EQ(FormatG(grams.counts[kPlainAtomRow][kH]), "0.0407832");
  EXPECT_EQ(FormatG(grams.counts[kPlainAtomRow][kO]), "0.0815665");
  for (const char* formula : {"2gH2SO4", "2mH2SO4"}) {
    const ParsedFormula perUnit = Parse(formula, kParsePerFormulaUnit);
    EXPECT_EQ(perUnit.counts[kPlainAtomRow][kH], 2.0f) << formula;
    EXPECT_EQ(perUnit.counts[kPlainAtomRow][kS], 1.0f) << formula;
  }
  EXPECT_EQ(Parse("2mH2SO4").counts[kPlainAtomRow][kO], 8.0f);

  const ParsedFormula nested = Parse("H(O)2(C(N)3(P(S)4)5)6");
  const struct {
    int column;
    float count;
  } nestedCounts[] = {{kH, 1}, {kO, 2}, {kC, 6}, {kN, 18}, {kP, 30}, {kS, 120}};
  for (const auto& c : nestedCounts) EXPECT_EQ(nested.counts[kPlainAtomRow][c.column], c.count) << c.column;
  EXPECT_FLOAT_EQ(Parse("Fe0.95O").counts[kPlainAtomRow][kFe], 0.95f);

  for (const char* formula : {"H[2]2SO4", "D2O", "H(2)2O"}) {
    const ParsedFormula heavy = Parse(formula);
    EXPECT_EQ(heavy.counts[1][kH], 2.0f) << formula;
    EXPECT_EQ(heavy.counts[kPlainAtomRow][kH], 0.0f) << formula;
    EXPECT_EQ(heavy.isotopeFlags[kH], 1) << formula;
    EXPECT_EQ(ElementTotal(heavy.counts, kH), 2.0f) << formula;
  }
  EXPECT_EQ(Parse("C(13)O2").counts[1][kC], 1.0f);
  EXPECT_EQ(Parse("Sn[112]Cl2").counts[7][kSn], 1.0f);
  EXPECT_EQ(Parse("H2O").isotopeFlags[kH], 0);
}

TEST(ParseFormula, CountsAreFilledOnlyForParseTypesTwoToSeven) {
  for (const std::uint8_t parseType : {0, 1, 8, 255}) {
    ParsedFormula parsed;
    parsed.counts[kPlainAtomRow][kH] = 42.0f;
    parsed.isotopeFlags[kH] = 7;
    std::string formula = "H2O";
    ParseFormula(parsed.counts, 0, formula, parsed.isotopeFlags, 0, parseType, parsed.kind, parsed.charge,
                 parsed.value);
    EXPECT_EQ(parsed.counts[kPlainAtomRow][kH], 42.0f) << int{parseType};
    EXPECT_EQ(parsed.isotopeFlags[kH], 7) << int{parseType};
  }
  for (const std::uint8_t parseType : {2, 7}) EXPECT_EQ(Parse("H2O", 0, 0, 0, parseType).counts[kPlainAtomRow][kO], 1);
}

TEST(ParseFormula, ChargesAndElectronCounts) {
  const struct {
    const char* formula;
    const char* result;
    float charge;     // as returned without a request
    float electrons;  // as returned with the request
  } cases[] = {
      {"SO4--", "96.0647", -2, 50},    {"SO4-2", "96.0647", -2, 50},   {"2mSO4--", "192.129", -4, 50},
      {"Fe+3", "55.8434", 3, 23},      {"Na+", "22.9892", 1, 10},      {"Na+1", "22.9892", 1, 10},
      {"Cu+2.5e0", "63.5446", 2.5, 26.5}, {"Fe+0", "55.8445", 1, 25}, {"H-2", "1.00904", -2, 3},
      {"NH4+", "18.038", 1, 10},       {"OH-", "17.0079", -1, 10},     {"PO4---", "94.973", -3, 50},
      {"Cr2O7-2", "215.989", -2, 106}, {"e-", "0.000548572", -1, 1},   {"2mH+", "2.01478", 2, 0},
      {"H2O", "18.0153", 0, 10},
  };
  for (const auto& c : cases) {
    const ParsedFormula plain = Parse(c.formula);
    EXPECT_EQ(FormatG(plain.result), c.result) << c.formula;
    EXPECT_FLOAT_EQ(plain.charge, c.charge) << c.formula;
    const ParsedFormula counted = Parse(c.formula, kParseNormal, kRequestElectronCount);
    EXPECT_FLOAT_EQ(counted.charge, c.electrons) << c.formula;
  }
}

TEST(ParseFormula, ErrorCodes) {
  LanguageScope english(kLanguageEnglish);
  const struct {
    std::string formula;
    ErrorTextCode code;
  } cases[] = {
      {"Xx", 1},           {"Hx", 1},           {"H2o", 1},           {"C.H4", 1},       {"2 gH2O", 1},
      {"A", 1},            {"e-2", 1},          {"2me-", 1},          {"Fe++2", 1},      {"Fe+2-", 1},
      {"Fe+-", 1},         {"Fe+x", 1},         {" 2H2O", 1},         {"((2H)", 1},      {"Cu)a", 1},
      {"C(1.3)", 1},       {"H2 3", 1},         {"F0 0", 1},          {"(OH)2 3", 1},    {"C(14)O2", 2},
      {"D(2)", 2},         {"Th(232)O2", 2},    {"2gC(11),CO2", 2},   {"Fe(55)2O3", 2},  {"(Fe(55)2)3", 2},
      {"D(2)2O", 2},       {"Xx2", 1},
      {"H2O(", 3},         {")H2O", 3},         {"Ca(OH", 3},         {"H2O)", 3},       {"*H2O", 4},
      {"2*H2O", 4},        {"2g*H2O", 4},       {"(CuSO4*5H2O)", 5},  {std::string(78, 'H'), 6},
      {"", 7},             {"2gC(13),CO2", 7},  {"2mH,D2O", 7},       {"2gH0", 7},       {"2mXx,H2O", 7},
      {"CuSO4**5H2O", 8},  {"H2O*", 8},         {"H2O*5", 8},         {"Fe+2x", 9},      {"+H2O", 9},
      {"-H2O", 9},         {"2g1.5.2H", 9},       {"H1e38", 9},         {"(H1e30)1e30", 9}, {"1e30mH1e10", 9},
      {"H+2", 10},         {"H2O?", 1},         {"2e1.5gH2O", 9},     {"H2e1.5O", 9},
  };
  for (const auto& c : cases) {
    const ParsedFormula parsed = Parse(c.formula);
    EXPECT_EQ(parsed.result, -1.0f) << c.formula;
    EXPECT_EQ(parsed.error, FormulaErrorText(c.code)) << c.formula;
  }
  EXPECT_EQ(FormulaErrorText(6), "Error 6 :To many characters in formula (dcalk.func.) !");
}

TEST(ParseFormula, FailureLeavesZeroOutputsAndTheFormula) {
  for (const char* formula : {"Xx2", "2gXx", "2gH2O(", "3mS,Cl2"}) {
    const ParsedFormula parsed = Parse(formula, kParseNormalise);
    EXPECT_EQ(parsed.result, -1.0f) << formula;
    EXPECT_EQ(parsed.kind, formula[0] == 'X' ? kKindPlain : kKindPrefixOffset) << formula;
    EXPECT_EQ(parsed.value, 0.0f) << formula;
    EXPECT_TRUE(CountsAreZero(parsed.counts)) << formula;
    EXPECT_EQ(parsed.formula, formula);
  }
  EXPECT_FLOAT_EQ(Parse("2mH2O)--").charge, -4.0f) << "the charge found so far times the amount";
}

TEST(ParseFormula, QuietSilencesAllButTheQuery) {
  LastErrorText = "before";
  std::string formula = "Xx";
  FormulaCounts counts;
  IsotopeFlags flags;
  FormulaResultKind kind;
  float charge = 0.0f;
  float value = 0.0f;
  EXPECT_EQ(ParseFormula(counts, 0, formula, flags, 1, 2, kind, charge, value), -1.0f);
  EXPECT_EQ(LastErrorText, "before");

  LanguageScope english(kLanguageEnglish);
  const ParsedFormula query = Parse("2mH2O?", kParseNormalise, 0.0f, 1);
  EXPECT_EQ(query.result, -1.0f);
  EXPECT_EQ(query.error, FormulaErrorText(1));
  EXPECT_EQ(query.formula, "(H2O)") << "the late failure keeps the successful outputs";
  EXPECT_EQ(query.kind, kKindAmountInMol);
  EXPECT_EQ(query.value, 2.0f);
  EXPECT_EQ(query.counts[kPlainAtomRow][kO], 2.0f);

  const ParsedFormula overCharged = Parse("H+2", kParseNormal, 0.0f, 1);
  EXPECT_EQ(overCharged.result, -1.0f);
  EXPECT_EQ(overCharged.error, "");
}

TEST(ParseFormula, NormalisedForm) {
  const struct {
    const char* formula;
    const char* normalised;
  } cases[] = {
      {"H2SO4", "(H2SO4)"},
      {"CuSO4*5H2O", "(CuSO4(H2O)5)"},
      {"2CuSO4*5H2O", "((CuSO4)2(H2O)5)"},
      {"K4[Fe(CN)6]", "(K4(Fe(CN)6))"},
      {"H[2]2SO4", "(H2SO4)"},
      {"2gS,SO4--", "(SO4)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.formula, kParseNormalise).formula, c.normalised) << c.formula;
  EXPECT_EQ(Parse("H2SO4", kParseNormal).formula, "H2SO4");
}
