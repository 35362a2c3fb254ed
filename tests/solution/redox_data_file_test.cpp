// The shipped half-cell file: layout and limits as the program reads it, every half reaction balancing to the
// coefficients written, and a number for every potential and every pair of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "chemcore/balancer.h"
#include "chemcore/record_files.h"
#include "solution/electro_thermo_numbers_logic.h"
#include "solution/electrochemistry_logic.h"
#include "solution/equation_text_logic.h"
#include "solution/redox_data_logic.h"
#include "tests/support/temp_dir.h"

namespace {

// The half-cell file in the source tree that the dialog reads as its redox data.
const std::filesystem::path kFile = SourceDir() / "dats/datfiles/atomdata/redox.dat";

// Splits the file the way the program does. Both the byte test and the balancing test start from
// these records.
std::vector<FileRecord> ShippedRecords() {
  const std::vector<std::string> lines = ReadListFileLines(kFile).value();
  EXPECT_EQ(lines.front(), "\\");
  EXPECT_EQ(lines.back(), "\\");
  const RecordFileContent content = SplitRecords(lines);
  EXPECT_TRUE(content.leadingLines.empty());
  return content.records;
}

}  // namespace

TEST(ShippedRedoxData, BytesAndLinesWithinTheReadersLimits) {
  std::ifstream in(kFile, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.back(), '\n');
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // Besides control bytes and DEL, the five byte values that cp1252 leaves unassigned are
    // refused.
    EXPECT_TRUE(c == '\n' || (c >= 0x20 && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D))
        << "byte " << i;
    // A 0xC2 or 0xC3 byte followed by a 10xxxxxx byte is a two-byte UTF-8 sequence, the usual sign
    // of text saved in the wrong encoding.
    EXPECT_FALSE((c == 0xC2 || c == 0xC3) && i + 1 < bytes.size() &&
                 (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80)
        << "UTF-8 at byte " << i;
  }
  const std::vector<FileRecord> records = ShippedRecords();
  EXPECT_GE(records.size(), 90u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const FileRecord& record = records[i];
    SCOPED_TRACE(RecordLine(record, 1));
    EXPECT_EQ(record.lines.size(), 9u);
    // The equation must fit the length the redox reader allows, and each line the general
    // 251-character limit.
    EXPECT_LE(RecordLine(record, 1).size(), kRedoxEquationLength);
    for (const std::string& line : record.lines) EXPECT_LE(line.size(), 251u);
    for (int line = 4; line <= 7; ++line) EXPECT_EQ(RecordLine(record, line), "");
    EXPECT_EQ(RecordLine(record, 9), "25");
    const auto potential = ParseNumberField(RecordLine(record, 8));
    ASSERT_TRUE(potential.has_value());
    EXPECT_GE(*potential, -3.1);
    EXPECT_LE(*potential, 3.0);
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(EqualsIgnoreCase1252(RecordLine(records[j], 1), RecordLine(record, 1)));
  }
}

TEST(ShippedRedoxData, EveryHalfReactionBalancesToItsCoefficients) {
  // The coefficients are stripped, the bare species are balanced again, and the result must
  // reproduce the written equation exactly. That proves the file's coefficients are the ones the
  // balancer finds.
  for (const FileRecord& record : ShippedRecords()) {
    const std::string written = RecordLine(record, 1);
    std::string equation = written;
    StripCoefficients(equation);
    std::uint8_t missingEnthalpy = 0, missingEntropy = 0;
    float enthalpy = 0, entropy = 0;
    std::string table;
    ASSERT_EQ(BalanceEquation(2, missingEnthalpy, missingEntropy, 0, 1, 10, 20, enthalpy, entropy, equation, table),
              kBalanced)
        << written;
    std::string expected = written;
    // The balancer writes " = " where the file has " > ", so the separator is swapped before
    // comparing.
    expected.replace(expected.find(" > "), 3, " = ");
    EXPECT_EQ(equation, expected);
  }
}

TEST(ShippedRedoxData, EveryPairGivesACellPotential) {
  // Every ordered pair is tried, including a record paired with itself: the first potential is
  // turned, added to the second, and the sum must parse as a number. That is n² sums for n
  // records.
  const std::vector<FileRecord> records = ShippedRecords();
  for (const FileRecord& first : records)
    for (const FileRecord& second : records) {
      const auto turned = TurnHalfCellPotential(RecordLine(first, 8));
      ASSERT_TRUE(turned.has_value());
      const auto sum = SumCellPotentials(*turned, RecordLine(second, 8));
      ASSERT_TRUE(sum.has_value()) << RecordLine(first, 1) << " | " << RecordLine(second, 1);
      EXPECT_TRUE(ParseNumberField(*sum).has_value()) << *sum;
    }
}
