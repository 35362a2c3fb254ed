#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "chemcore/balancer.h"
#include "chemcore/thermo_data.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_permission_override.h"

namespace {

struct ThermoRow {
  const char* key;
  const char* enthalpy;
  const char* gibbsEnergy;
  const char* entropy;
  const char* heatCapacity;
};

std::string Record(const ThermoRow& row, const char* lineEnd = "\n") {
  std::string record;
  for (const char* line : {"", row.key, "name", "navn", "1", row.enthalpy, row.gibbsEnergy, row.entropy,
                           row.heatCapacity, "\\"}) {
    record += line;
    record += lineEnd;
  }
  return record;
}

const ThermoRow kRows[] = {
    {"H2(g)", "0", "0", "130.68", "28.84"},
    {"O2(g)", "0", "0", "205.152", "29.38"},
    {"H2O(l)", "-285.83", "-237.14", "69.95", "75.3"},
    {"CO2(g)", "-393.51", "-394.36", "213.79", "37.1"},
    {"CO(g)", "-110.53", "-137.17", "", "29.1"},
};

std::string ThermoFile(const char* lineEnd = "\n") {
  std::string file = std::string("\\") + lineEnd;
  for (const ThermoRow& row : kRows) file += Record(row, lineEnd);
  return file;
}

// Runs each test in a fresh data folder, with the property index restored afterwards.
class ThermoBalance : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
    previousIndex_ = ThermoPropertyIndex;
  }
  void TearDown() override {
    std::filesystem::current_path(previousFolder_);
    ThermoPropertyIndex = previousIndex_;
  }

  std::filesystem::path WriteData(const std::string& content) {
    return folder_.Write("dats/datfiles/atomdata/thermody.dat", content);
  }

  struct Result {
    BalanceStatus status;
    std::string equation;
    std::string table;
    std::uint8_t missingEnthalpy = 0;
    std::uint8_t missingEntropy = 0;
    float enthalpy = 0.0f;
    float entropy = 0.0f;
  };

  Result Balance(const std::string& equation, std::uint8_t propertyIndex = 0) {
    ThermoPropertyIndex = propertyIndex;
    Result result{0, equation, ""};
    result.status = BalanceEquation(2, result.missingEnthalpy, result.missingEntropy, 1, 1, 10, 20, result.enthalpy,
                                    result.entropy, result.equation, result.table);
    return result;
  }

 private:
  TempDir folder_;
  std::filesystem::path previousFolder_;
  std::uint8_t previousIndex_ = 0;
};

}  // namespace

TEST_F(ThermoBalance, ReactionEnthalpyAndEntropy) {
  WriteData(ThermoFile());
  const Result water = Balance("H2(g)+O2(g)>H2O(l)");
  ASSERT_EQ(water.status, kBalanced);
  EXPECT_EQ(water.equation, "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ");
  EXPECT_EQ(water.table, "H2(g)\t\t\t\t\t0\t\t2 \nO2(g)\t\t\t\t\t0\t\t1 \nH2O(l)\t\t\t\t\t-571.66\t\t2 \n");
  EXPECT_FLOAT_EQ(water.enthalpy, -571.66f);
  EXPECT_FLOAT_EQ(water.entropy, -326.612f);
  EXPECT_EQ(water.missingEnthalpy, 0);
  EXPECT_EQ(water.missingEntropy, 0);

  const Result reverse = Balance("H2O(l)>H2(g)+O2(g)");
  EXPECT_EQ(reverse.equation, "2H2O(l) = 2H2(g) + O2(g) - 571.66kJ");
  EXPECT_FLOAT_EQ(reverse.enthalpy, 571.66f);
}

TEST_F(ThermoBalance, ThirdColumnFollowsThePropertyIndex) {
  WriteData(ThermoFile());
  const struct {
    std::uint8_t index;
    const char* waterRow;
  } cases[] = {
      {0, "H2O(l)\t\t\t\t\t-571.66\t\t2 \n"},        {1, "H2O(l)\t\t\t\t\t-571.66\t\t36.0306 \n"},
      {2, "H2O(l)\t\t\t\t\t-571.66\t\t-474.28 \n"},  {3, "H2O(l)\t\t\t\t\t-571.66\t\t139.9 \n"},
      {4, "H2O(l)\t\t\t\t\t-571.66\t\t150.6 \n"},    {5, "H2O(l)\t\t\t\t\t-571.66\t\t? \n"},
  };
  for (const auto& c : cases) {
    const std::string table = Balance("H2(g)+O2(g)>H2O(l)", c.index).table;
    EXPECT_EQ(table.substr(table.find("H2O(l)")), c.waterRow) << int{c.index};
  }
}

TEST_F(ThermoBalance, MissingDataShowsQuestionMarks) {
  WriteData(ThermoFile());
  const Result carbon = Balance("C(s)+O2(g)>CO2(g)");
  ASSERT_EQ(carbon.status, kBalanced);
  EXPECT_EQ(carbon.equation, "C(s) + O2(g) = CO2(g) + ?kJ");
  EXPECT_EQ(carbon.table.substr(0, carbon.table.find('\n') + 1), "C(s)\t\t\t\t\t?\t\t1 \n");
  EXPECT_EQ(carbon.missingEnthalpy, 1);
  EXPECT_EQ(carbon.missingEntropy, 1);
  EXPECT_FLOAT_EQ(carbon.enthalpy, -393.51f) << "a missing value counts as 0";

  const Result monoxide = Balance("CO(g)+O2(g)>CO2(g)", 3);
  EXPECT_EQ(monoxide.equation, "2CO(g) + O2(g) = 2CO2(g) + 565.96kJ");
  EXPECT_EQ(monoxide.missingEnthalpy, 0);
  EXPECT_EQ(monoxide.missingEntropy, 1) << "empty entropy line";
  EXPECT_EQ(monoxide.table.substr(0, monoxide.table.find('\n') + 1), "CO(g)\t\t\t\t\t-221.06\t\t? \n");
}

// Read-only data is read.
TEST_F(ThermoBalance, AbsentFileGivesNoValuesAWriteProtectedOneIsRead) {
  const Result absent = Balance("H2(g)+O2(g)>H2O(l)");
  EXPECT_EQ(absent.equation, "2H2(g) + O2(g) = 2H2O(l) + ?kJ");
  EXPECT_EQ(absent.missingEnthalpy, 1);
  EXPECT_EQ(absent.missingEntropy, 1);
  EXPECT_EQ(absent.table, "H2(g)\t\t\t\t\t?\t\t2 \nO2(g)\t\t\t\t\t?\t\t1 \nH2O(l)\t\t\t\t\t?\t\t2 \n");

  const std::filesystem::path file = WriteData(ThermoFile());
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_EQ(RunWithoutPermissionOverride([&] { return Balance("H2(g)+O2(g)>H2O(l)").missingEnthalpy; }), 0);
}

TEST_F(ThermoBalance, ReadsFilesWithCarriageReturns) {
  WriteData(ThermoFile("\r\n"));
  EXPECT_EQ(Balance("H2(g)+O2(g)>H2O(l)").equation, "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ");
}

TEST_F(ThermoBalance, PlainModeReadsNoFile) {
  WriteData(ThermoFile());
  std::uint8_t missingEnthalpy = 0;
  std::uint8_t missingEntropy = 0;
  float enthalpy = 0.0f;
  float entropy = 0.0f;
  std::string equation = "H2(g)+O2(g)>H2O(l)";
  std::string table;
  EXPECT_EQ(BalanceEquation(2, missingEnthalpy, missingEntropy, 0, 1, 10, 20, enthalpy, entropy, equation, table),
            kBalanced);
  EXPECT_EQ(equation, "2H2(g) + O2(g) = 2H2O(l)");
  EXPECT_EQ(enthalpy, 0.0f);
}

TEST_F(ThermoBalance, FindsTheFirstRecordWithTheKey) {
  WriteData("\\\n" + Record({"X(g)", "1", "2", "3", "4"}) + Record({"X(g)", "5", "6", "7", "8"}));
  const auto record = FindThermoDataRecord("X(g)");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->Value(ThermoDataRecord::kEnthalpyLine), 1.0f);
  EXPECT_EQ(record->Value(ThermoDataRecord::kHeatCapacityLine), 4.0f);
  EXPECT_FALSE(record->Value(10).has_value());
  EXPECT_FALSE(FindThermoDataRecord("X").has_value());
  EXPECT_FALSE(FindThermoDataRecord("name").has_value()) << "only line 2 is the key";
}
