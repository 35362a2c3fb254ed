// The name list and the record scan read the separator lines (and line 3) of every record and pass over the rest
// at memory speed: they must find the same names and records as reading every line does, with lines that come
// in pieces and '\' inside lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference/database_engine_logic.h"
#include "reference/database_file_scan_logic.h"
#include "tests/support/temp_dir.h"
#include "tests/reference/record_names.h"

namespace {

// Every line read, as the engine's pass reads them.
std::vector<std::string> NamesLineByLine(const std::filesystem::path& file) {
  std::vector<std::string> names;
  DataFileLines lines(file);
  std::string_view line;
  int count = 0;
  while (lines.Next(line)) {
    count = IsRecordSeparator(line) ? 1 : count + 1;
    if (count == 3 && !LineText(line).empty()) names.emplace_back(LineText(line).substr(0, 255));
  }
  return names;
}

// Every record's span and what ends the file, reading every line.
DataFileLayout LayoutLineByLine(const std::filesystem::path& file) {
  DataFileLayout layout;
  DataFileLines lines(file);
  std::string_view line;
  bool lastWasSeparator = false;
  while (lines.Next(line)) {
    layout.size = lines.LineOffset() + line.size();
    lastWasSeparator = IsRecordSeparator(line);
    if (lastWasSeparator) {
      if (!layout.records.empty()) layout.records.back().end = lines.LineOffset();
      layout.records.push_back({lines.LineOffset(), 0, 0});
    } else if (!layout.records.empty()) {
      ++layout.records.back().lineCount;
    }
  }
  if (lastWasSeparator) {
    layout.closed = true;
    layout.closingOffset = layout.records.back().begin;
    layout.records.pop_back();
  } else if (!layout.records.empty()) {
    layout.records.back().end = layout.size;
  }
  return layout;
}

std::vector<std::string> HardFiles() {
  const std::string piece(3997, 'x');  // a line this long comes in pieces; the next piece may open a record
  return {
      "\\\n\nA\n\n\n\\\n\nB\n\\\n",
      "\\\n\nA\n" + piece + "\\\n\nPIECE\n\\\n",
      "\\\n\nA\n" + piece + piece + "\\\n\nTWO PIECES\n",
      "\\\n\nA\nx" + piece + "\\\n\nNOT A PIECE\n\\\n\nC\n",
      "\\\n\nA\nin \\ a line\n\\x\n\nB\r\n" + std::string(200000, '\n') + "\\\n\nLATE\n",
      "\\\n\nA\n" + std::string(70000, 'y') + "\n\\\n\nAFTER A LONG LINE\n",
      "\\\n\nA\n\\\n\nNO LINE END",
      "\\\n\nA\n" + std::string(65536 - 7, '\n') + "\\\n\nAT A BLOCK EDGE\n",
  };
}

TEST(DatabaseNames, PassingOverRecordsFindsTheNamesEveryLineGives) {
  TempDir home;
  for (const std::string& content : HardFiles()) {
    const auto file = home.Write("dats/a.dat", content);
    home.Write("dats/opendats.dat", "dats\\a.dat\n");
    ChemDbContext context;
    context.folder = home.path();
    EXPECT_EQ(RecordNames(context), NamesLineByLine(file)) << content.substr(0, 40);
    EXPECT_GE(RecordNames(context).size(), 2u) << content.substr(0, 40);
  }
}

TEST(DatabaseRecordScan, PassingOverRecordsFindsTheRecordsEveryLineGives) {
  TempDir home;
  std::vector<std::string> files = HardFiles();
  files.insert(files.end(), {"", "\\\n", "lines before\nthe first\n\\\nA\n\\\n\\\n", "\\\n\\\n\\\n\\"});
  for (const std::string& content : files) {
    const auto file = home.Write("dats/a.dat", content);
    const DataFileLayout expected = LayoutLineByLine(file);
    const DataFileLayout layout = ScanDataFileLayout(file);
    EXPECT_EQ(layout.records, expected.records) << content.substr(0, 40);
    EXPECT_EQ(layout.recordCount, static_cast<int>(expected.records.size()));
    EXPECT_EQ(layout.size, content.size());
    EXPECT_EQ(layout.closed, expected.closed);
    EXPECT_EQ(layout.closingOffset, expected.closingOffset);
    // A scan told to stop at the second record has counted two.
    int taken = 0;
    const DataFileSummary stopped = ScanDataFileRecords(file, [&taken](const RecordSpan&) { return ++taken < 2; });
    EXPECT_EQ(stopped.recordCount, std::min<int>(2, static_cast<int>(expected.records.size())));
  }
}

}  // namespace
