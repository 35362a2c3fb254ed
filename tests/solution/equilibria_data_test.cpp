// The shipped solubility and acid/base data: encoding, layout and line limits, and every record passes the
// checks its editor makes before storing one, so that each dissociation balances as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "chemcore/field_text.h"
#include "chemcore/record_files.h"
#include "solution/acid_constants_logic.h"
#include "solution/solubility_data_logic.h"
#include "tests/support/temp_dir.h"

namespace {

// The longest line allowed in the data files, checked for each line of both files.
constexpr std::size_t kLineLimit = 251;

// Resolves against the source tree, so the tests read the data files that are checked in rather
// than copies.
std::filesystem::path DataFile(const std::string& name) { return SourceDir() / "dats/datfiles/atomdata" / name; }

// Checks the raw bytes first, then reads the lines the way the program does, splits them into
// records and returns those. Each record has 9 lines, and no two line-1 formulas may be equal when
// compared with cp1252 case folding; that check compares each record with all earlier ones.
std::vector<FileRecord> Records(const std::string& name) {
  std::ifstream in(DataFile(name), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_FALSE(bytes.empty()) << name;
  EXPECT_EQ(bytes.back(), '\n') << name;
  // Only newline and printable single bytes are allowed, so carriage returns, tabs and DEL make
  // the file fail.
  for (const unsigned char c : bytes) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c != 0x7F)) << name << " byte " << +c;
  // 0xC3 starts the UTF-8 form of many accented Latin letters; none may appear, since the files
  // are single-byte text.
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << name << " looks like UTF-8";

  const std::vector<std::string> lines = ReadListFileLines(DataFile(name)).value();
  for (const std::string& line : lines) EXPECT_LE(line.size(), kLineLimit) << line;
  // A lone backslash line opens and closes the file. SplitRecords must find no lines before the
  // first record.
  EXPECT_EQ(lines.front(), "\\");
  EXPECT_EQ(lines.back(), "\\");
  const RecordFileContent content = SplitRecords(lines);
  EXPECT_TRUE(content.leadingLines.empty());
  for (std::size_t i = 0; i < content.records.size(); ++i) {
    EXPECT_EQ(content.records[i].lines.size(), 9u) << name << " record " << i;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(EqualsIgnoreCase1252(RecordLine(content.records[i], 1), RecordLine(content.records[j], 1)))
          << RecordLine(content.records[i], 1);
  }
  return content.records;
}

TEST(EquilibriaData, EverySaltPassesTheEditorsChecks) {
  const std::vector<FileRecord> records = Records("solprod.dat");
  EXPECT_GE(records.size(), 80u);
  for (const FileRecord& record : records) {
    const SolubilityRecordFields fields{RecordLine(record, 1), RecordLine(record, 2), RecordLine(record, 3),
                                        RecordLine(record, 5), RecordLine(record, 6), RecordLine(record, 7),
                                        RecordLine(record, 8), RecordLine(record, 9)};
    SCOPED_TRACE(fields.formula);
    // The check returns a list of messages, so an empty vector means the record is accepted as the
    // editor would store it.
    EXPECT_EQ(CheckSolubilityRecord(fields, {}), std::vector<std::string>{});
    EXPECT_EQ(RecordLine(record, 4), "");
    const auto ksp = ParseNumberField(fields.ksp);
    ASSERT_TRUE(ksp);
    // Each Ksp must parse as a number between 1E-55 and 1.
    EXPECT_TRUE(*ksp >= 1E-55 && *ksp <= 1.0) << fields.ksp;
  }
}

TEST(EquilibriaData, EveryAcidAndBasePassesTheEditorsChecks) {
  const std::vector<FileRecord> records = Records("acconst.dat");
  EXPECT_GE(records.size(), 80u);
  for (const FileRecord& record : records) {
    const AcidConstantsFields fields{RecordLine(record, 1), RecordLine(record, 2), RecordLine(record, 3),
                                     RecordLine(record, 6), RecordLine(record, 7), RecordLine(record, 8),
                                     RecordLine(record, 9), ""};
    SCOPED_TRACE(fields.formula);
    EXPECT_EQ(CheckAcidConstantsRecord(fields, {}), std::vector<std::string>{});
    // Each record dissociates to exactly one of the two water ions.
    EXPECT_TRUE(fields.ion == "H3O+" || fields.ion == "OH-");
    EXPECT_EQ(RecordLine(record, 4) + RecordLine(record, 5), "");
    const auto k = ParseNumberField(fields.k);
    ASSERT_TRUE(k);
    // Each K must parse as a number between 1E-16 and 1E2.
    EXPECT_TRUE(*k >= 1E-16 && *k <= 1E2) << fields.k;
  }
}

}  // namespace
