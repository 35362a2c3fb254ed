/*
 * Checks the element, isotope and electron-configuration tables and the English-name lookup
 * against fixed expectations: rows ordered by atomic number, pinned values, missing-data markers,
 * allowed code sets, isotope ordering and weight consistency, and the exact text of each
 * configuration. Small helpers index the element table by atomic number and flatten fields into
 * vectors, so whole rows can be compared in one expectation. A fixture saves the global
 * LanguageCode and restores it after any test that changes it. ParseConfiguration and
 * FormatConfiguration form a round trip: a configuration passes only if parsing and then
 * formatting rebuild the identical string.
 */
#include "chemcore/element_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "chemcore/language.h"

namespace {

// Kept in ascending order, so the core check and ParseConfiguration can take the last entry below
// z as the expected core.
constexpr int kNobleGases[] = {2, 10, 18, 36, 54, 86};

bool IsNobleGas(int z) {
  return std::find(std::begin(kNobleGases), std::end(kNobleGases), z) != std::end(kNobleGases);
}

// True for 43, 61, 84 to 91, and 93 and above. CountsPerElement requires exactly these elements to
// have zero isotope slots.
bool HasNoStableIsotope(int z) { return z == 43 || z == 61 || (z >= 84 && z <= 91) || z >= 93; }

// The table is zero-based, so z = 1 reads index 0. There is no bounds check, so callers pass 1 to
// kElementCount.
const ElementRecord& Element(int z) { return ElementTable[z - 1]; }

// The float columns after the two temperatures, density and electronegativity.
std::vector<float> OtherFloatColumns(const ElementRecord& e) {
  // The order here must match the `others` column of TellingPropertyRowsAreKept, because the two
  // vectors are compared position by position.
  return {e.covalentRadius,      e.atomicRadius,           e.atomicVolume,
          e.ionisationPotential, e.specificHeat,           e.heatOfVaporisation,
          e.heatOfFusion,        e.electricalConductivity, e.thermalConductivity};
}

// The array is zero-padded, so the first zero ends the list. A zero placed between states would
// drop every state after it, which OxidationStatesEndAtFirstZero catches by requiring all later
// slots to be zero.
std::vector<int> OxidationStates(const ElementRecord& e) {
  std::vector<int> states;
  for (std::int8_t state : e.oxidationStates) {
    if (state == 0) break;
    states.push_back(state);
  }
  return states;
}

// Row k must hold atomic number k + 1, a non-empty name, a positive weight, and a symbol of one
// capital letter optionally followed by one lower-case letter that no other row uses.
TEST(ElementTableTest, RowsFollowAtomicNumberWithUniqueWellFormedSymbols) {
  std::set<std::string> symbols;
  for (int k = 0; k < kElementCount; ++k) {
    const ElementRecord& e = ElementTable[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(e.atomicNumber, k + 1);
    EXPECT_GT(std::string(e.name).size(), 0u);
    const std::string symbol = e.symbol;
    // This is an assert, so the symbol[0] and symbol[1] reads below never run on a wrong-length
    // symbol; a failure ends the test.
    ASSERT_TRUE(symbol.size() == 1 || symbol.size() == 2);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(symbol[0])));
    EXPECT_TRUE(symbol.size() == 1 || std::islower(static_cast<unsigned char>(symbol[1])));
    // set::insert returns false in .second for a symbol already seen, which reports the duplicate.
    EXPECT_TRUE(symbols.insert(symbol).second) << symbol;
    EXPECT_GT(e.atomicWeight, 0.0f);
  }
}

TEST(ElementTableTest, StoredNamesSymbolsAndWeights) {
  struct Case {
    int z;
    const char* name;
    const char* symbol;
    float weight;
  };
  // Names are compared byte for byte with the table, including the non-ASCII bytes and the two
  // trailing spaces of boron's entry.
  const Case cases[] = {
      {1, "Hydrogen", "H", 1.00794f},         {5, "Bor  ", "B", 10.811f},
      {25, "Mangan", "Mn", 54.93805f},        {26, "Jern", "Fe", 55.845f},
      {33, "Arsen(gr\xE5)", "As", 74.92159f}, {47, "S\xF8lv", "Ag", 107.8682f},
      {55, "Cesium", "Cs", 132.90543f},       {74, "Wolfram", "W", 183.84f},
      {80, "Kvikks\xF8lv", "Hg", 200.59f},    {92, "Uran", "U", 238.0289f},
      {103, "Lawrencium", "Lr", 260.0f},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(Element(c.z).name, c.name);
    EXPECT_STREQ(Element(c.z).symbol, c.symbol);
    // Exact float equality, so each literal must be the same float constant the table stores.
    EXPECT_EQ(Element(c.z).atomicWeight, c.weight) << c.symbol;
  }
}

TEST(ElementTableTest, TellingPropertyRowsAreKept) {
  struct Row {
    int z;
    float meltingPoint, boilingPoint, density, electronegativity;
    std::vector<int> oxidationStates;
    std::vector<float> others;
    int acidBase, crystal;
  };
  // Rows 97 and 103 hold the markers exactly as they sit in the table: -999 for temperatures, -1
  // for other floats, 255 for both codes, and the fixed 0.1 thermal conductivity. Lawrencium's
  // empty state list means its first oxidation slot is zero.
  const Row rows[] = {
      {1,
       -259.14f,
       -252.87f,
       0.071f,
       2.2f,
       {1, -1},
       {0.32f, 0.79f, 14.4f, 13.598f, 14.304f, 0.44936f, 0.05868f, -1, 0.001815f},
       5,
       4},
      {6,
       3550,
       4827,
       2.26f,
       2.55f,
       {4, -4, 2},
       {0.77f, 0.91f, 4.58f, 11.26f, 0.71f, 355.8f, -1, 0.00061f, 1.29f},
       4,
       4},
      {26,
       1535,
       2750,
       7.86f,
       1.83f,
       {2, 3},
       {1.17f, 1.72f, 7.1f, 7.87f, 0.44f, 349.6f, 13.8f, 0.0933f, 0.802f},
       5,
       2},
      {79,
       1064.43f,
       3080,
       19.3f,
       2.54f,
       {3, 1},
       {1.34f, 1.79f, 10.2f, 9.225f, 0.128f, 334.4f, 12.55f, 0.452f, 3.17f},
       5,
       1},
      {92,
       1132.3f,
       3818,
       19.07f,
       1.38f,
       {6, 5, 4, 3},
       {1.42f, -1, 12.59f, 6.05f, 0.12f, 477, 8.52f, 0.038f, 0.276f},
       5,
       7},
      {97, -999, -999, -1, 1.3f, {3, 4}, {-1, -1, -1, 6.23f, -1, -1, -1, -1, 0.1f}, 255, 255},
      {103, -999, -999, -1, -1, {}, {-1, -1, -1, -1, -1, -1, -1, -1, 0.1f}, 255, 255},
  };
  for (const Row& row : rows) {
    const ElementRecord& e = Element(row.z);
    SCOPED_TRACE(e.symbol);
    EXPECT_EQ(e.meltingPoint, row.meltingPoint);
    EXPECT_EQ(e.boilingPoint, row.boilingPoint);
    EXPECT_EQ(e.density, row.density);
    EXPECT_EQ(e.electronegativity, row.electronegativity);
    // OxidationStates keeps the stored order, so {4, -4, 2} for carbon would fail if the table
    // listed those states in any other order.
    EXPECT_EQ(OxidationStates(e), row.oxidationStates);
    EXPECT_EQ(OtherFloatColumns(e), row.others);
    EXPECT_EQ(e.acidBaseCode, row.acidBase);
    EXPECT_EQ(e.crystalStructure, row.crystal);
  }
}

// Checks every row against marker rules and plausible ranges, and requires each code to come from
// a fixed set in which 255 stands for no code.
TEST(ElementTableTest, MarkersRangesAndCodes) {
  const std::set<int> acidBaseCodes = {3, 4, 5, 6, 7, 8, 255};
  const std::set<int> crystalCodes = {1, 2, 3, 4, 5, 6, 7, 8, 255};
  for (const ElementRecord& e : ElementTable) {
    SCOPED_TRACE(e.symbol);
    // No temperature may lie below kNoTemperature.
    for (float t : {e.meltingPoint, e.boilingPoint}) EXPECT_GE(t, kNoTemperature);
    // Melting must be below boiling only when both are real values; a marker on either side would
    // make that comparison meaningless.
    if (HasTemperatureValue(e.meltingPoint) && HasTemperatureValue(e.boilingPoint)) {
      EXPECT_LT(e.meltingPoint, e.boilingPoint);
    }
    // A zero would silently hide a value, so every float is a value or exactly its marker.
    for (float v : {e.density, e.electronegativity}) EXPECT_TRUE(v > 0 || v == kNoValue) << v;
    // Per the comment above, a stored zero fails here, so a missing value must use kNoValue.
    for (float v : OtherFloatColumns(e)) EXPECT_TRUE(v > 0 || v == kNoValue) << v;
    // Thermal conductivity never uses the marker, and from atomic number 95 on it is exactly 0.1,
    // matching rows 97 and 103.
    EXPECT_GT(e.thermalConductivity, 0.0f);
    if (e.atomicNumber >= 95) {
      EXPECT_EQ(e.thermalConductivity, 0.1f);
    }

    // The range checks below run only where the matching Has... predicate reports a value, so
    // markers do not trip them.
    if (HasDensityOrElectronegativityValue(e.density)) {
      EXPECT_LE(e.density, 23.0f);
    }
    if (HasDensityOrElectronegativityValue(e.electronegativity)) {
      EXPECT_GE(e.electronegativity, 0.7f);
      EXPECT_LE(e.electronegativity, 4.0f);
    }
    for (float radius : {e.covalentRadius, e.atomicRadius}) {
      if (HasPropertyValue(radius)) {
        EXPECT_GE(radius, 0.2f);
        EXPECT_LE(radius, 3.5f);
      }
    }
    if (HasPropertyValue(e.ionisationPotential)) {
      EXPECT_GE(e.ionisationPotential, 3.0f);
      EXPECT_LE(e.ionisationPotential, 25.0f);
    }
    // count returns 0 or 1, which converts directly to the expected bool.
    EXPECT_TRUE(acidBaseCodes.count(e.acidBaseCode));
    EXPECT_TRUE(crystalCodes.count(e.crystalStructure));
  }
}

TEST(ElementTableTest, OxidationStatesEndAtFirstZero) {
  for (const ElementRecord& e : ElementTable) {
    SCOPED_TRACE(e.symbol);
    const std::vector<int> states = OxidationStates(e);
    // Nitrogen's five states are the most any element has.
    EXPECT_LE(states.size(), 5u);
    // Every slot after the first zero must also be zero, so no state can hide behind the
    // terminator.
    for (std::size_t i = states.size(); i < e.oxidationStates.size(); ++i) EXPECT_EQ(e.oxidationStates[i], 0);
    // No state may be repeated: the set size equals the vector size only when all entries are
    // distinct.
    EXPECT_EQ(std::set<int>(states.begin(), states.end()).size(), states.size());
    for (int state : states) {
      EXPECT_GE(state, -4);
      EXPECT_LE(state, 8);
    }
    const bool knownFluorides = e.atomicNumber == 36 || e.atomicNumber == 54;  // KrF2, the xenon fluorides
    // Helium, neon, argon and radon must have no states and no electronegativity. Krypton and
    // xenon are exempt and are pinned below.
    if (IsNobleGas(e.atomicNumber) && !knownFluorides) {
      EXPECT_TRUE(states.empty());
      EXPECT_EQ(e.electronegativity, kNoValue);
    }
  }
  // The stored order is kept rather than sorted: nitrogen lists 3 before -3 and 5.
  EXPECT_EQ(OxidationStates(Element(7)), (std::vector<int>{3, -3, 5, 4, 2}));
  EXPECT_EQ(OxidationStates(Element(36)), (std::vector<int>{2}));
  EXPECT_EQ(OxidationStates(Element(54)), (std::vector<int>{8, 6, 4, 2}));
}

TEST(ElementTableTest, PinnedValuesAndPhasesAtRoomTemperature) {
  const ElementRecord& helium = Element(2);
  // Helium's conductivity is checked within a band rather than exactly.
  EXPECT_GE(helium.thermalConductivity, 0.00145f);
  EXPECT_LT(helium.thermalConductivity, 0.00155f);
  EXPECT_EQ(helium.crystalStructure, 4);
  EXPECT_EQ(helium.acidBaseCode, kNoCode);
  EXPECT_EQ(Element(31).meltingPoint, 29.78f);
  EXPECT_EQ(Element(80).meltingPoint, -38.87f);
  EXPECT_EQ(Element(80).boilingPoint, 356.58f);
  EXPECT_EQ(Element(87).electronegativity, 0.7f);
  EXPECT_EQ(Element(100).meltingPoint, kNoTemperature);
  EXPECT_EQ(Element(100).boilingPoint, kNoTemperature);
  // Exact comparisons at 1E-12 and 5E-24 confirm that very small conductivities keep their
  // exponent.
  EXPECT_EQ(Element(5).electricalConductivity, 1E-12f);
  EXPECT_EQ(Element(16).electricalConductivity, 5E-24f);

  // Gas below 20 degrees boiling, liquid at or below 20 degrees melting: only Br and Hg are liquids.
  std::set<int> liquids;
  for (const ElementRecord& e : ElementTable) {
    // The -273.15 lower bound leaves out stored temperatures such as the -999 of rows 97 and 103.
    // For example, mercury at -38.87 and 356.58 is not a gas and melts at or below 20, so it
    // counts as liquid; gallium melts at 29.78, so it does not.
    const bool gas = e.boilingPoint > -273.15f && e.boilingPoint < 20.0f;
    if (!gas && e.meltingPoint > -273.15f && e.meltingPoint <= 20.0f) liquids.insert(e.atomicNumber);
  }
  EXPECT_EQ(liquids, (std::set<int>{35, 80}));
}

TEST(IsotopeTableTest, CountsPerElement) {
  int slots = 0;
  for (int z = 1; z <= kElementCount; ++z) {
    const int count = IsotopeTable[z - 1].count;
    // A zero count must occur exactly for the elements HasNoStableIsotope names, in both
    // directions.
    EXPECT_EQ(count == 0, HasNoStableIsotope(z)) << z;
    slots += count;
  }
  // 286 is the total number of filled slots across all elements.
  EXPECT_EQ(slots, 286);
  const std::pair<int, int> counts[] = {{1, 2}, {50, 10}, {54, 9}, {83, 1}, {92, 3}};
  for (auto [z, count] : counts) EXPECT_EQ(IsotopeTable[z - 1].count, count) << z;
}

TEST(IsotopeTableTest, SlotsAreOrderedConsistentAndMatchTheAtomicWeight) {
  for (int z = 1; z <= kElementCount; ++z) {
    const IsotopeRecord& isotopes = IsotopeTable[z - 1];
    SCOPED_TRACE(Element(z).symbol);
    // This assert keeps count within the slot arrays before they are indexed below; a failure
    // stops the test.
    ASSERT_LE(isotopes.count, kIsotopeSlotCount);
    std::set<int> massNumbers;
    double abundanceSum = 0;
    double weightedMass = 0;
    for (int slot = 0; slot < kIsotopeSlotCount; ++slot) {
      const float abundance = isotopes.abundance[slot];
      const float mass = isotopes.mass[slot];
      // Slots past count must be zero in abundance and mass, and IsotopeMassNumber must report 0
      // for them.
      if (slot >= isotopes.count) {
        EXPECT_EQ(abundance, 0.0f);
        EXPECT_EQ(mass, 0.0f);
        EXPECT_EQ(IsotopeMassNumber(isotopes, slot), 0);
        continue;
      }
      EXPECT_GT(abundance, 0.0f);
      const int massNumber = IsotopeMassNumber(isotopes, slot);
      // The stored mass must lie within 0.1 of the mass number IsotopeMassNumber reports, and each
      // mass number may appear only once per element.
      EXPECT_NEAR(mass, massNumber, 0.1);
      EXPECT_TRUE(massNumbers.insert(massNumber).second) << massNumber;
      if (slot > 0) {
        const float previous = isotopes.abundance[slot - 1];
        // Slots are sorted by falling abundance, and equal abundances by rising mass, as with
        // xenon 124 and 126.
        EXPECT_TRUE(previous > abundance || (previous == abundance && isotopes.mass[slot - 1] < mass));
      }
      abundanceSum += abundance;
      weightedMass += static_cast<double>(abundance) * mass;
    }
    // Elements without stable isotopes skip the sums, which would otherwise divide by zero.
    if (isotopes.count == 0) continue;
    // Abundances are percentages that must total 100 within 0.05.
    EXPECT_NEAR(abundanceSum, 100.0, 0.05);
    const double weight = Element(z).atomicWeight;
    // The abundance-weighted mean mass must match the atomic weight within a relative 2E-4; for
    // iron at 55.845 the tolerance is about 0.0112.
    EXPECT_NEAR(weightedMass / abundanceSum, weight, weight * 2E-4);
  }
}

TEST(IsotopeTableTest, TellingRowsWithCorrectedAbundances) {
  struct Row {
    int z;
    std::vector<float> abundance, mass;
  };
  const Row rows[] = {
      {1, {99.985f, 0.015f}, {1.007825f, 2.014f}},
      {2, {99.999863f, 0.000137f}, {4.0026f, 3.01603f}},
      {6, {98.9f, 1.1f}, {12.0f, 13.003355f}},
      {8, {99.757f, 0.205f, 0.038f}, {15.994915f, 17.99916f, 16.99913f}},
      {26, {91.72f, 5.9f, 2.1f, 0.28f}, {55.93494f, 53.939613f, 56.935394f, 57.933277f}},
      {50,
       {32.58f, 24.22f, 14.54f, 8.59f, 7.68f, 5.79f, 4.63f, 0.97f, 0.66f, 0.34f},
       {119.9022f, 117.9018f, 115.90175f, 118.90331f, 116.902954f, 123.90527f, 121.90344f, 111.90482f,
        113.90279f, 114.90335f}},
      {92, {99.2745f, 0.72f, 0.0055f}, {238.05078f, 235.04393f, 234.04094f}},
  };
  for (const Row& row : rows) {
    const IsotopeRecord& isotopes = IsotopeTable[row.z - 1];
    SCOPED_TRACE(Element(row.z).symbol);
    // The counts must agree before the first count slots are sliced out and compared in order.
    ASSERT_EQ(isotopes.count, row.abundance.size());
    EXPECT_EQ(std::vector<float>(isotopes.abundance.begin(), isotopes.abundance.begin() + isotopes.count),
              row.abundance);
    EXPECT_EQ(std::vector<float>(isotopes.mass.begin(), isotopes.mass.begin() + isotopes.count), row.mass);
  }
  // Cadmium 106 (1.25 %) precedes cadmium 108 (0.89 %); xenon 124 and 126 tie and go by mass.
  const IsotopeRecord& cadmium = IsotopeTable[47];
  EXPECT_EQ(IsotopeMassNumber(cadmium, 6), 106);
  EXPECT_EQ(cadmium.abundance[6], 1.25f);
  EXPECT_EQ(IsotopeMassNumber(cadmium, 7), 108);
  EXPECT_EQ(cadmium.abundance[7], 0.89f);
  const IsotopeRecord& xenon = IsotopeTable[53];
  EXPECT_EQ(IsotopeMassNumber(xenon, 7), 124);
  EXPECT_EQ(IsotopeMassNumber(xenon, 8), 126);
  // Tin's last slot, index 9, holds mass number 115, its least abundant isotope at 0.34.
  EXPECT_EQ(IsotopeMassNumber(IsotopeTable[49], 9), 115);
}

// Sets LanguageCode for one test and restores it.
class EnglishElementNameTest : public ::testing::Test {
 protected:
  // saved_ is read when the fixture is built, before the test body changes LanguageCode. Writing
  // it back here keeps later tests from seeing the changed language.
  void TearDown() override { LanguageCode = saved_; }
  std::int32_t saved_ = LanguageCode;
};

// For each of the 43 atomic numbers whose stored name is Norwegian, the lookup must return true
// and fill in an English name. For every other z it must return false and clear the name.
TEST_F(EnglishElementNameTest, SuppliedExactlyWhereTheNameIsNorwegian) {
  LanguageCode = kLanguageEnglish;
  const std::set<int> norwegian = {3,  5,  6,  8,  9,  11, 14, 15, 16, 17, 19, 20, 22, 24, 25,
                                   26, 27, 28, 29, 30, 33, 34, 35, 40, 41, 42, 47, 48, 50, 51,
                                   52, 53, 57, 59, 60, 73, 78, 79, 80, 82, 83, 85, 92};
  // Catches a missed or doubled number in the list above.
  ASSERT_EQ(norwegian.size(), 43u);
  for (int z = 1; z <= kElementCount; ++z) {
    // Starting from "old" shows that the function overwrites the argument, clearing it when it has
    // nothing to supply.
    std::string name = "old";
    EXPECT_EQ(GetEnglishElementName(name, z), norwegian.count(z) == 1) << z;
    EXPECT_EQ(name.empty(), norwegian.count(z) == 0) << z;
    EXPECT_NE(name, Element(z).name) << z;
    // "Praseodymium" is exactly 12 characters, the longest name allowed.
    EXPECT_LE(name.size(), 12u);
  }
  const std::pair<int, const char*> names[] = {{5, "Boron"},    {11, "Sodium"},       {26, "Iron"},
                                               {33, "Arsenic"}, {59, "Praseodymium"}, {80, "Mercury"}};
  for (auto [z, english] : names) {
    std::string name;
    GetEnglishElementName(name, z);
    EXPECT_EQ(name, english);
  }
}

TEST_F(EnglishElementNameTest, NothingOutsideEnglishOrTheTable) {
  // Iron has an English name, so its false results with codes 47 and 45 come from the language
  // check. 0, 104 and -1 lie outside the table, and 1 and 2 are not in the Norwegian list.
  const std::pair<int, int> cases[] = {{26, 47}, {26, 45}, {1, 44}, {2, 44}, {0, 44}, {104, 44}, {-1, 44}};
  for (auto [z, language] : cases) {
    LanguageCode = language;
    std::string name = "old";
    EXPECT_FALSE(GetEnglishElementName(name, z)) << z << " " << language;
    EXPECT_EQ(name, "");
  }
}

// Parses "[Ne]3s^2 3p^1" into its core and subshells; rebuilding it checks the exact text form.
struct Configuration {
  // Stays 0 when there is no bracket, or when the bracketed text matches no noble-gas symbol.
  int coreZ = 0;
  std::string core;
  std::vector<std::string> subshells;  // such as "3p"
  std::vector<int> occupancies;
};

// Tokens are split on single spaces, and a token without a caret records occupancy -1.
Configuration ParseConfiguration(const std::string& text) {
  Configuration parsed;
  std::size_t pos = 0;
  if (!text.empty() && text[0] == '[') {
    pos = text.find(']') + 1;
    // pos already points past ']', so substr(1, pos - 2) takes the text between the brackets: for
    // "[Ne]3s^1", pos is 4 and the core is "Ne".
    parsed.core = text.substr(1, pos - 2);
    for (int z : kNobleGases)
      if (parsed.core == Element(z).symbol) parsed.coreZ = z;
  }
  while (pos < text.size()) {
    // With no further space, find returns npos, and min clamps the token end to the end of the
    // text.
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    const std::string token = text.substr(pos, end - pos);
    const std::size_t caret = token.find('^');
    parsed.subshells.push_back(token.substr(0, caret));
    // std::stoi throws on a missing or non-numeric occupancy, which fails the test.
    parsed.occupancies.push_back(caret == std::string::npos ? -1 : std::stoi(token.substr(caret + 1)));
    // end + 1 skips the space; after the last token it passes the size and ends the loop.
    pos = end + 1;
  }
  return parsed;
}

std::string FormatConfiguration(const Configuration& parsed) {
  // Every subshell is written with "^" and its count, so a token that had no caret rebuilds as
  // "^-1" and the round trip fails.
  std::string text = parsed.core.empty() ? "" : "[" + parsed.core + "]";
  for (std::size_t i = 0; i < parsed.subshells.size(); ++i)
    text += (i ? " " : "") + parsed.subshells[i] + "^" + std::to_string(parsed.occupancies[i]);
  return text;
}

// Returns the maximum occupancy for a digit followed by s, p, d or f, and -1 for anything else.
// Because occupancies must be at least 0, a -1 capacity makes the check fail.
int SubshellCapacity(const std::string& subshell) {
  if (subshell.size() != 2 || !std::isdigit(static_cast<unsigned char>(subshell[0]))) return -1;
  switch (subshell[1]) {
    case 's':
      return 2;
    case 'p':
      return 6;
    case 'd':
      return 10;
    case 'f':
      return 14;
    default:
      return -1;
  }
}

TEST(ElectronConfigTableTest, CoreElectronCountAndTextForm) {
  for (int z = 1; z <= kElementCount; ++z) {
    const std::string text = ElectronConfigTable[z - 1].configuration;
    SCOPED_TRACE(text);
    const Configuration parsed = ParseConfiguration(text);
    int expectedCore = 0;
    // The expected core is the largest noble gas strictly below z: z = 11 gives 10 (Ne), while
    // helium and hydrogen get no core.
    for (int gas : kNobleGases)
      if (gas < z) expectedCore = gas;
    EXPECT_EQ(parsed.coreZ, expectedCore);
    int electrons = parsed.coreZ;
    for (std::size_t i = 0; i < parsed.subshells.size(); ++i) {
      EXPECT_GE(parsed.occupancies[i], 0);
      EXPECT_LE(parsed.occupancies[i], SubshellCapacity(parsed.subshells[i]));
      electrons += parsed.occupancies[i];
    }
    // The core plus the occupancies must equal z: "[Ne]3s^2 3p^1" gives 10 + 2 + 1 = 13.
    EXPECT_EQ(electrons, z);
    // Rebuilding the string pins the exact spacing and caret form.
    EXPECT_EQ(FormatConfiguration(parsed), text);
  }
}

TEST(ElectronConfigTableTest, TellingConfigurations) {
  const std::pair<int, const char*> cases[] = {
      {1, "1s^1"},
      {11, "[Ne]3s^1"},
      {13, "[Ne]3s^2 3p^1"},
      {24, "[Ar]3d^5 4s^1"},
      {46, "[Kr]4d^10 5s^0"},
      {58, "[Xe]4f^2 5d^0 6s^2"},
      {64, "[Xe]4f^7 5d^1 6s^2"},
      {70, "[Xe]4f^14 5d^0 6s^2"},
      {78, "[Xe]4f^14 5d^9 6s^1"},
      {90, "[Rn]5f^0 6d^2 7s^2"},
      {94, "[Rn]5f^6 6d^0 7s^2"},
      {102, "[Rn]5f^14 6d^0 7s^2"},
      {103, "[Rn]5f^14 6d^1 7s^2"},
  };
  for (auto [z, text] : cases) EXPECT_STREQ(ElectronConfigTable[z - 1].configuration, text);
  // The lanthanides and actinides without a d electron write it as d^0.
  for (int z : {59, 60, 61, 62, 63, 65, 66, 67, 68, 69, 95, 97, 98, 99, 100, 101})
    EXPECT_NE(std::string(ElectronConfigTable[z - 1].configuration).find("d^0 "), std::string::npos) << z;
}

}  // namespace
