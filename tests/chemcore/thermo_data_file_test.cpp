// The shipped thermochemical data: every record reads whole through the balancer's reader and passes the
// editor's checks, and the balancer's thermochemical mode gives the textbook reaction enthalpies with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "chemcore/balancer.h"
#include "chemcore/formula_parser.h"
#include "chemcore/number_parser.h"
#include "chemcore/phase_suffix.h"
#include "chemcore/record_files.h"
#include "chemcore/text_case.h"
#include "chemcore/thermo_data.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// This relative path is used both under the source tree and in the temporary folder. SetUp makes
// the temporary folder the current directory, so the code under test finds the files through this
// path.
constexpr const char* kDataFolder = "dats/datfiles/atomdata";
constexpr std::size_t kLongestLine = 117;  // the balancer's 120-byte buffer, CR LF included
// This line-length limit is passed to ReadListFileLines.
constexpr std::size_t kBalancerBufferSize = 120;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// ChangeCase mode 1 lower-cases, so the duplicate checks ignore case.
std::string LowerCase(std::string text) {
  ChangeCase(text, 1);
  return text;
}

// Parses with fresh counts and flags, and counts any result above zero as success.
bool FormulaParses(std::string formula) {
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  float charge = 0.0f;
  float value = 0.0f;
  return ParseFormula(counts, 0, formula, flags, 1, 2, kind, charge, value) > 0.0f;
}

// Success only when ParseNumber returns kNumberValid with these options.
bool NumberParses(std::string text) {
  std::string cleaned;
  char next = 0;
  NumberTypeClass typeClass = 1;
  int position = 0;
  double value = 0.0;
  return ParseNumber(text, cleaned, kNumberWholeText, kNumberDoubleLimits, next, typeClass, position, value) ==
         kNumberValid;
}

// Runs each test in a data folder holding copies of the shipped files.
class ShippedThermoData : public ::testing::Test {
 protected:
  // Copies both data files into the temporary folder, switches the working directory there and
  // sets the global ThermoPropertyIndex to 0. TearDown restores both, so tests that run later see
  // the directory and index they had.
  void SetUp() override {
    for (const char* name : {"thermody.dat", "thermequ.dat"}) {
      folder_.Write(std::string(kDataFolder) + "/" + name, ReadBytes(SourceDir() / kDataFolder / name));
    }
    previousFolder_ = fs::current_path();
    fs::current_path(folder_.path());
    previousIndex_ = ThermoPropertyIndex;
    ThermoPropertyIndex = 0;
  }
  void TearDown() override {
    fs::current_path(previousFolder_);
    ThermoPropertyIndex = previousIndex_;
  }

  fs::path DataFile(const char* name) const { return folder_.path() / kDataFolder / name; }

 private:
  TempDir folder_;
  fs::path previousFolder_;
  std::uint8_t previousIndex_ = 0;
};

struct ThermoResult {
  BalanceStatus status = 0;
  std::string equation;
  std::uint8_t missingEnthalpy = 0;
  std::uint8_t missingEntropy = 0;
  float enthalpy = 0.0f;
  float entropy = 0.0f;
};

// Balances in place. result.equation goes in as the input and comes back as the balanced equation
// with its heat term, and the status, sums and missing-data flags fill the rest. The table output
// is not used.
ThermoResult BalanceThermo(const std::string& equation) {
  ThermoResult result;
  result.equation = equation;
  std::string table;
  result.status = BalanceEquation(2, result.missingEnthalpy, result.missingEntropy, 1, 1, 10, 20, result.enthalpy,
                                  result.entropy, result.equation, table);
  return result;
}

}  // namespace

// The backslash marker lines at both ends, and every line between, must fit 117 bytes and use bare
// LF endings. The file must end with a line feed.
TEST_F(ShippedThermoData, LinesFitTheBalancersBuffer) {
  const std::string bytes = ReadBytes(DataFile("thermody.dat"));
  ASSERT_GT(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "\\\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\\\n");
  std::size_t start = 0;
  for (std::size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', start)) {
    const std::string line = bytes.substr(start, end - start);
    EXPECT_LE(line.size(), kLongestLine) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << line;
    start = end + 1;
  }
  EXPECT_EQ(start, bytes.size()) << "last line without a line feed";
}

TEST_F(ShippedThermoData, EveryRecordPassesTheEditorsChecksAndIsFound) {
  // Lines are read with the balancer's buffer size and split into records; no lines may come
  // before the first record.
  const auto lines = ReadListFileLines(DataFile("thermody.dat"), kBalancerBufferSize);
  ASSERT_TRUE(lines.has_value());
  const RecordFileContent content = SplitRecords(*lines);
  EXPECT_TRUE(content.leadingLines.empty());
  EXPECT_GE(content.records.size(), 150u);

  std::set<std::string> keys;
  std::set<std::string> englishNames;
  std::set<std::string> norwegianNames;
  for (const FileRecord& record : content.records) {
    ASSERT_EQ(record.lines.size(), 9u) << RecordLine(record, ThermoDataRecord::kKeyLine);
    const std::string& key = record.lines[ThermoDataRecord::kKeyLine - 1];
    EXPECT_EQ(record.lines[0], "") << key;
    EXPECT_EQ(record.lines[4], "1") << key;

    std::string formula = key;
    std::string phase;
    // Formula plus phase must rejoin to the key, which rules out blanks inside the key.
    EXPECT_EQ(SplitPhaseSuffix(formula, phase), 0) << key;
    EXPECT_EQ(formula + phase, key) << "blanks in " << key;
    EXPECT_TRUE(FormulaParses(formula)) << key;
    // Lower-cased sets catch keys or names that differ only in case.
    EXPECT_TRUE(keys.insert(LowerCase(key)).second) << "duplicate key " << key;
    EXPECT_TRUE(englishNames.insert(LowerCase(record.lines[2])).second) << "duplicate name " << record.lines[2];
    EXPECT_TRUE(norwegianNames.insert(LowerCase(record.lines[3])).second) << "duplicate name " << record.lines[3];

    for (int line = ThermoDataRecord::kEnthalpyLine; line <= ThermoDataRecord::kHeatCapacityLine; ++line) {
      const std::string& value = record.lines[line - 1];
      const bool optional = line == ThermoDataRecord::kHeatCapacityLine;
      if (optional && value.empty()) continue;
      EXPECT_TRUE(NumberParses(value)) << key << " line " << line;
    }

    // A lookup by key must return exactly the record that was split from the file.
    const std::optional<ThermoDataRecord> found = FindThermoDataRecord(key);
    ASSERT_TRUE(found.has_value()) << key;
    EXPECT_EQ(found->lines, record.lines) << key;
  }
}

TEST_F(ShippedThermoData, ReactionEnthalpiesAndEntropies) {
  // Sums of the tabulated values, products minus reactants; the heat term's digits follow the float sums.
  const struct {
    const char* input;
    const char* balanced;  // up to the heat term's number
    float enthalpy;  // kJ
    float entropy;   // J/K
  } cases[] = {
      {"CH4(g)+O2(g)>CO2(g)+H2O(l)", "CH4(g) + 2O2(g) = CO2(g) + 2H2O(l) + 890.3", -890.36f, -242.883f},
      {"N2(g)+H2(g)>NH3(g)", "N2(g) + 3H2(g) = 2NH3(g) + 91.8", -91.88f, -198.109f},
      {"CaCO3(s)>CaO(s)+CO2(g)", "CaCO3(s) = CaO(s) + CO2(g) - 178.4", 178.49f, 158.985f},
      {"Fe2O3(s)+CO(g)>Fe(s)+CO2(g)", "Fe2O3(s) + 3CO(g) = 2Fe(s) + 3CO2(g) + 24.7", -24.74f, 15.535f},
      {"NaCl(s)>Na+(aq)+Cl-(aq)", "NaCl(s) = Na+(aq) + Cl-(aq) - 3.87", 3.874f, 43.37f},
  };
  // The heat term has the opposite sign to the reaction enthalpy: −890.36 kJ prints as "+ 890.3"
  // and 178.49 kJ as "- 178.4". The text must end in "kJ".
  for (const auto& c : cases) {
    const ThermoResult result = BalanceThermo(c.input);
    ASSERT_EQ(result.status, kBalanced) << c.input;
    // rfind with position 0 tests whether the balanced text starts with the expected prefix.
    EXPECT_EQ(result.equation.rfind(c.balanced, 0), 0u) << result.equation;
    EXPECT_TRUE(result.equation.ends_with("kJ")) << result.equation;
    EXPECT_NEAR(result.enthalpy, c.enthalpy, 0.005f) << c.input;
    EXPECT_NEAR(result.entropy, c.entropy, 0.005f) << c.input;
    EXPECT_EQ(result.missingEnthalpy, 0) << c.input;
    EXPECT_EQ(result.missingEntropy, 0) << c.input;
  }
}

// Every stored equation must balance with all enthalpies and entropies present, and no '?' may
// appear in its output.
TEST_F(ShippedThermoData, StoredEquationsBalanceWithCompleteData) {
  const std::vector<std::string> equations = LoadListFile(DataFile("thermequ.dat"));
  EXPECT_GE(equations.size(), 15u);
  for (const std::string& equation : equations) {
    const ThermoResult result = BalanceThermo(equation);
    ASSERT_EQ(result.status, kBalanced) << equation;
    EXPECT_EQ(result.missingEnthalpy, 0) << equation;
    EXPECT_EQ(result.missingEntropy, 0) << equation;
    EXPECT_EQ(result.equation.find('?'), std::string::npos) << result.equation;
  }
}
