// The solubility solvers and the dissociation check as plain functions.
#include <gtest/gtest.h>

#include <string>

#include "chemcore/language.h"
#include "solution/dissociation_balance_logic.h"
#include "solution/solubility_logic.h"

namespace {

// The species are in the order compound, cation, anion and crystal water. Solvent "1" makes each
// amount equal its concentration unless a case sets another.
SolubilityTexts Salt(const char* compound, const char* cation, const char* anion, const char* water = "") {
  SolubilityTexts texts;
  texts.species = {compound, cation, anion, water};
  texts.solvent = "1";
  return texts;
}

TEST(SolubilityLogic, SolubilityFromKsp) {
  struct Case {
    const char *compound, *cation, *anion, *ksp, *solvent;
    const char *cationConc, *anionConc, *compoundAmount;
  };
  const Case cases[] = {
      {"AgCl", "Ag+", "Cl-", "1.77E-10", "0.5", "1.33041E-05", "1.33041E-05", "6.65207E-06"},
      {"AgCl", "Ag+", "Cl-", "1.8E-10", "1", "1.34164E-05", "1.34164E-05", "1.34164E-05"},
      {"CaF2", "Ca+2", "2F-", "3.9E-11", "1", "0.000213633", "0.000427266", "0.000213633"},
      {"PbI2", "Pb+2", "2I-", "7.1E-9", "1", "0.00121078", "0.00242156", "0.00121078"},
      {"Ag2CrO4", "2Ag+", "CrO4-2", "1.1E-12", "1", "0.000130059", "6.50296E-05", "6.50296E-05"},
      {"MgF2", "Mg+2", "2F-", "7.42E-11", "0.5", "0.000264717", "0.000529433", "0.000132358"},
  };
  // The salt's own share s is the concentration of the ion with coefficient 1, and the amount is s
  // times the solvent. For AgCl with Ksp 1.77E-10, s = √Ksp = 1.33041E-05, and 0.5 times that
  // gives 6.65207E-06. For CaF2, Ksp = s(2s)² = 4s³, so s = (3.9E-11/4)^(1/3) = 0.000213633 and F-
  // is twice that.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.compound);
    SolubilityTexts texts = Salt(c.compound, c.cation, c.anion);
    texts.concentrations[kKsp] = c.ksp;
    texts.solvent = c.solvent;
    ASSERT_TRUE(SolveFromSolubilityProduct(texts));
    EXPECT_EQ(texts.concentrations[kCationConc], c.cationConc);
    EXPECT_EQ(texts.concentrations[kAnionConc], c.anionConc);
    EXPECT_EQ(texts.amounts[0], c.compoundAmount);
  }
}

TEST(SolubilityLogic, MassesOfEverySpeciesIncludingCrystalWater) {
  SolubilityTexts agcl = Salt("AgCl", "Ag+", "Cl-");
  agcl.concentrations[kKsp] = "1.77E-10";
  agcl.solvent = "0.5";
  ASSERT_TRUE(SolveFromSolubilityProduct(agcl));
  // For AgCl, 6.65207E-06 mol times about 143.32 g/mol gives 0.000953381 g.
  EXPECT_EQ(agcl.masses[0], "0.000953381");
  EXPECT_EQ(agcl.amounts[3], "");  // no crystal water: amount and mass stay empty
  EXPECT_EQ(agcl.masses[3], "");

  SolubilityTexts gypsum = Salt("CaSO4*2H2O", "Ca+2", "SO4-2", "2H2O");
  gypsum.concentrations[kKsp] = "4.93E-5";
  // CaSO4·2H2O has one Ca+2 and one SO4-2, so s = √4.93E-5 = 0.0070214. The crystal water is twice
  // that because of its written coefficient 2.
  ASSERT_TRUE(SolveFromSolubilityProduct(gypsum));
  EXPECT_EQ(gypsum.amounts[0], "0.0070214");
  EXPECT_EQ(gypsum.amounts[3], "0.0140428");
  // each species its own molar mass times its own amount (the ion less its electrons)
  EXPECT_NEAR(std::stod(gypsum.masses[0]), 0.0070214 * 172.171, 2e-5);
  EXPECT_NEAR(std::stod(gypsum.masses[3]), 0.0140428 * 18.0153, 2e-5);
  EXPECT_NEAR(std::stod(gypsum.masses[1]), 0.0070214 * 40.078, 2e-5);
}

TEST(SolubilityLogic, KspFromOneIonConcentration) {
  // Ag2S: the cation concentration 2.15444E-17 is 2s, so S-2 is s = 1.07722E-17. Ksp = (2s)²·s =
  // 5.00004E-51; the last digit comes from the rounded input.
  SolubilityTexts ag2s = Salt("Ag2S", "2Ag+", "S-2");
  ag2s.concentrations[kCationConc] = "2.15444E-17";
  ASSERT_TRUE(SolveFromCationConc(ag2s));
  EXPECT_EQ(ag2s.concentrations[kKsp], "5.00004E-51");
  EXPECT_EQ(ag2s.concentrations[kAnionConc], "1.07722E-17");

  SolubilityTexts caf2 = Salt("CaF2", "Ca+2", "2F-");
  // From the anion side of CaF2, Ca+2 is half of 0.000427266, and Ksp = 0.000213633 · 0.000427266²
  // = 3.9E-11.
  caf2.concentrations[kAnionConc] = "0.000427266";
  ASSERT_TRUE(SolveFromAnionConc(caf2));
  EXPECT_EQ(caf2.concentrations[kKsp], "3.9E-11");
  EXPECT_EQ(caf2.concentrations[kCationConc], "0.000213633");
}

TEST(SolubilityLogic, CommonIon) {
  struct Case {
    const char *compound, *cation, *anion, *ksp;
    ConcentrationText common;
    const char *commonConc, *cationShare, *anionShare;
  };
  const Case cases[] = {
      {"BaSO4", "Ba+2", "SO4-2", "1.8E-10", kCommonAnionConc, "0.1", "1.8E-09", "1.8E-09"},
      {"MgF2", "Mg+2", "2F-", "7.42E-11", kCommonAnionConc, "0.1", "7.42E-09", "1.484E-08"},
      {"AgCl", "Ag+", "Cl-", "1.8E-10", kCommonCationConc, "0.1", "1.8E-09", "1.8E-09"},
      {"AgCl", "Ag+", "Cl-", "1.8E-10", kCommonAnionConc, "0.1", "1.8E-09", "1.8E-09"},
      {"CaF2", "Ca+2", "2F-", "3.9E-11", kCommonCationConc, "0.01", "3.11764E-05", "6.23529E-05"},
      // Far below the first step of the bracket search: settled by the bisection.
      {"Fe(OH)3", "Fe+3", "3OH-", "2.79E-39", kCommonAnionConc, "0.1", "2.79E-36", "8.37E-36"},
  };
  // With the common ion's concentration given, the shares are what the salt adds. BaSO4 with 0.1
  // SO4-2 solves x(0.1 + x) = 1.8E-10, so x ≈ 1.8E-09. For CaF2 with 0.01 Ca+2, (0.01 + x)(2x)² =
  // 3.9E-11 gives x = 3.11764E-05 and an F- share of 2x.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.compound) + " " + c.commonConc);
    SolubilityTexts texts = Salt(c.compound, c.cation, c.anion);
    texts.concentrations[kKsp] = c.ksp;
    texts.concentrations[c.common] = c.commonConc;
    ASSERT_TRUE(SolveCommonIonEffect(texts));
    EXPECT_EQ(texts.concentrations[kCationConc], c.cationShare);
    EXPECT_EQ(texts.concentrations[kAnionConc], c.anionShare);
  }
}

TEST(SolubilityLogic, AmountOrMassBecomesTheCationConcentration) {
  // With Ag2S, the amount 1.07722E-17 is the salt's share, and the cation coefficient 2 doubles it
  // to the cation concentration.
  SolubilityTexts byAmount = Salt("Ag2S", "2Ag+", "S-2");
  byAmount.amounts[0] = "1.07722E-17";
  ConcFromAmount(byAmount);
  EXPECT_EQ(byAmount.concentrations[kCationConc], "2.15444E-17");

  // 0.1 g of AgCl at about 143.32 g/mol is 0.000697735 mol, and in solvent 2 that is a
  // concentration of 0.000348868.
  SolubilityTexts byMass = Salt("AgCl", "Ag+", "Cl-");
  byMass.masses[0] = "0.1";
  byMass.solvent = "2";
  ConcFromAmount(byMass);
  EXPECT_EQ(byMass.amounts[0], "0.000697735");
  EXPECT_EQ(byMass.concentrations[kCationConc], "0.000348868");

  // This case has a Ksp, and the cation concentration is left empty even though an amount is
  // given.
  SolubilityTexts alreadyGiven = Salt("AgCl", "Ag+", "Cl-");
  alreadyGiven.amounts[0] = "1";
  alreadyGiven.concentrations[kKsp] = "1E-10";
  ConcFromAmount(alreadyGiven);
  EXPECT_EQ(alreadyGiven.concentrations[kCationConc], "");
}

TEST(SolubilityLogic, ResultsBeyondDoubleRangeAreRefusedAndNothingIsWritten) {
  // The Ksp from a cation concentration of 1E300 would lie far beyond double range. The call
  // returns false, and both the Ksp and the amount stay empty.
  SolubilityTexts texts = Salt("Ag2S", "2Ag+", "S-2");
  texts.concentrations[kCationConc] = "1E300";
  EXPECT_FALSE(SolveFromCationConc(texts));
  EXPECT_EQ(texts.concentrations[kKsp], "");
  EXPECT_EQ(texts.amounts[0], "");

  SolubilityTexts huge = Salt("AgCl", "Ag+", "Cl-");
  // Here s = √1E300 = 1E150, and the amount 1E150 · 1E300 lies beyond double range, so no
  // concentration is written either.
  huge.concentrations[kKsp] = "1E300";
  huge.solvent = "1E300";
  EXPECT_FALSE(SolveFromSolubilityProduct(huge));
  EXPECT_EQ(huge.concentrations[kCationConc], "");
}

TEST(DissociationBalance, SplitAndCheck) {
  struct Case {
    DissociationSpecies species;
    DissociationBalance expected;
  };
  const Case cases[] = {
      {{"Ag2S", "2Ag+", "S-2", ""}, DissociationBalance::kBalanced},
      {{"Ag2S", "Ag+", "S-2", ""}, DissociationBalance::kOtherCoefficients},
      {{"AgCl", "1Ag+", "Cl-", ""}, DissociationBalance::kOtherCoefficients},
      {{"AgCl", "Ag+", "Cl-", ""}, DissociationBalance::kBalanced},
      {{"Xx", "Ag+", "Cl-", ""}, DissociationBalance::kUnbalanceable},
      {{"AgCl", "Ag+", "", ""}, DissociationBalance::kUnbalanceable},
      {{"CaSO4*2H2O", "Ca+2", "SO4-2", "2H2O"}, DissociationBalance::kBalanced},
      {{"CaSO4*2H2O", "Ca+2", "SO4-2", "H2O"}, DissociationBalance::kOtherCoefficients},
      {{"Ca3(PO4)2", "3Ca+2", "2PO4-3", ""}, DissociationBalance::kBalanced},
      {{"CH3COOH+H2O", "H3O+", "CH3COO-", ""}, DissociationBalance::kBalanced},
      {{"NH3+H2O", "OH-", "NH4+", ""}, DissociationBalance::kBalanced},
      {{"H2SO4+H2O", "H3O+", "SO4-2", ""}, DissociationBalance::kOtherCoefficients},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.species[0] + " = " + c.species[1] + " + " + c.species[2] + " + " + c.species[3]);
    EXPECT_EQ(CheckDissociation(c.species, {}), c.expected);
  }
  // Each ion is split into name and coefficient. A written "1" comes back as an empty coefficient,
  // the same as no number.
  const SplitIons ions = SplitCoefficients({"Ag2CrO4", "2Ag+", "1CrO4-2", ""});
  EXPECT_EQ(ions.names[0], "Ag+");
  EXPECT_EQ(ions.coefficients[0], "2");
  EXPECT_EQ(ions.names[1], "CrO4-2");
  EXPECT_EQ(ions.coefficients[1], "");
}

}  // namespace
