// The shipped data files of the calculators: encoding, line limits, layout, and that the program reads every
// value as intended.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/numbers.h"
#include "calculators/balance_logic.h"
#include "calculators/molecular_calculator_logic.h"
#include "chemcore/expression_evaluator.h"
#include "chemcore/record_files.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLineLimit = 251;

fs::path DataFile(const std::string& name) { return SourceDir() / "dats/datfiles/atomdata" / name; }

std::string Bytes(const std::string& name) {
  std::ifstream in(DataFile(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool IsUndefinedCp1252(unsigned char c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

std::vector<std::string> Lines(const std::string& name) { return ReadListFileLines(DataFile(name)).value(); }

void ExpectUniqueIgnoringCase(const std::vector<std::string>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j) EXPECT_FALSE(EqualsIgnoreCase1252(keys[i], keys[j])) << keys[i];
}

std::vector<FileRecord> Records(const std::string& name, std::size_t lineCount) {
  const std::vector<std::string> lines = Lines(name);
  EXPECT_EQ(lines.front(), "\\") << name;
  EXPECT_EQ(lines.back(), "\\") << name;
  const RecordFileContent content = SplitRecords(lines);
  EXPECT_TRUE(content.leadingLines.empty());
  for (const FileRecord& record : content.records) {
    EXPECT_EQ(record.separator, "\\");
    EXPECT_EQ(record.lines.size(), lineCount) << name << " " << RecordLine(record, 2);
  }
  return content.records;
}

}  // namespace

TEST(CalculatorData, FilesAreWindows1252TextWithinTheLineLimit) {
  for (const std::string name : {"balequ.dat", "clcconst.dat", "nomolclc.dat", "enmolclc.dat"}) {
    const std::string bytes = Bytes(name);
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(bytes.back(), '\n') << name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      EXPECT_TRUE(c == '\t' || c == '\n' || (c >= 0x20 && c != 0x7F && !IsUndefinedCp1252(c))) << name << " @" << i;
      const bool utf8Lead = (c == 0xC2 || c == 0xC3) && i + 1 < bytes.size() &&
                            (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80;
      EXPECT_FALSE(utf8Lead) << name << " holds UTF-8 @" << i;
    }
    for (const std::string& line : Lines(name)) {
      EXPECT_LE(line.size(), kLineLimit) << name;
      EXPECT_TRUE(line == "\\" || line.empty() || line[0] != '\\') << name << ": " << line;
    }
  }
}

TEST(CalculatorData, StoredEquationsBalanceWithTheDefaultLimits) {
  const std::vector<std::string> equations = Lines("balequ.dat");
  EXPECT_GE(equations.size(), 25u);
  ExpectUniqueIgnoringCase(equations);
  for (const std::string& equation : equations) {
    const BalanceResult result = BalanceTypedEquation(equation, 1, 10, 20);
    EXPECT_TRUE(result.balanced) << equation << ": " << result.equationText;
  }
}

TEST(CalculatorData, ConstantsEvaluateToTheirValue) {
  const std::vector<FileRecord> records = Records("clcconst.dat", 3);
  EXPECT_GE(records.size(), 20u);
  EXPECT_LE(records.size(), 100u);
  std::vector<std::string> english, norwegian;
  for (const FileRecord& record : records) {
    const std::string& value = RecordLine(record, 1);
    EXPECT_LT(value.size(), 20u) << value;
    const std::optional<double> expected = ParseDouble(value);
    ASSERT_TRUE(expected) << value;
    std::string text = value;
    double result = 0.0;
    EXPECT_EQ(EvaluateExpression(0, 0, text, result, 0.0f, 0.0f), 0) << value;
    EXPECT_DOUBLE_EQ(result, *expected) << value;
    english.push_back(RecordLine(record, 2));
    norwegian.push_back(RecordLine(record, 3));
    EXPECT_FALSE(english.back().empty());
    EXPECT_FALSE(norwegian.back().empty());
  }
  ExpectUniqueIgnoringCase(english);
  ExpectUniqueIgnoringCase(norwegian);
}

TEST(CalculatorData, NamedFormulasParseInBothLanguages) {
  const std::vector<FileRecord> norwegian = Records("nomolclc.dat", 9);
  const std::vector<FileRecord> english = Records("enmolclc.dat", 9);
  ASSERT_EQ(norwegian.size(), english.size());
  EXPECT_GE(norwegian.size(), 40u);
  for (const auto* records : {&norwegian, &english}) {
    std::vector<std::string> names;
    for (const FileRecord& record : *records) {
      names.push_back(RecordLine(record, 2));
      for (const int emptyLine : {1, 3, 4, 5, 7, 8, 9}) EXPECT_EQ(RecordLine(record, emptyLine), "");
    }
    ExpectUniqueIgnoringCase(names);
  }
  for (std::size_t i = 0; i < norwegian.size(); ++i) {
    const std::string& formula = RecordLine(norwegian[i], 6);
    EXPECT_EQ(formula, RecordLine(english[i], 6));
    EXPECT_LE(formula.size(), 77u);
    EXPECT_TRUE(CalculateMolecule(formula).parsed) << formula;
  }
}
