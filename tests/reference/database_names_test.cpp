// The name list reads line 3 of every record and passes over the rest at memory speed: it must find the same
// names as reading every line does, with lines that come in pieces and '\' inside lines.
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

TEST(DatabaseNames, PassingOverRecordsFindsTheNamesEveryLineGives) {
  const std::string piece(3997, 'x');  // a line this long comes in pieces; the next piece may open a record
  const std::string cases[] = {
      "\\\n\nA\n\n\n\\\n\nB\n\\\n",
      "\\\n\nA\n" + piece + "\\\n\nPIECE\n\\\n",
      "\\\n\nA\n" + piece + piece + "\\\n\nTWO PIECES\n",
      "\\\n\nA\nx" + piece + "\\\n\nNOT A PIECE\n\\\n\nC\n",
      "\\\n\nA\nin \\ a line\n\\x\n\nB\r\n" + std::string(200000, '\n') + "\\\n\nLATE\n",
      "\\\n\nA\n" + std::string(70000, 'y') + "\n\\\n\nAFTER A LONG LINE\n",
      "\\\n\nA\n\\\n\nNO LINE END",
      "\\\n\nA\n" + std::string(65536 - 7, '\n') + "\\\n\nAT A BLOCK EDGE\n",
  };
  TempDir home;
  for (const std::string& content : cases) {
    const auto file = home.Write("dats/a.dat", content);
    home.Write("dats/opendats.dat", "dats\\a.dat\n");
    ChemDbContext context;
    context.folder = home.path();
    EXPECT_EQ(RecordNames(context), NamesLineByLine(file)) << content.substr(0, 40);
    EXPECT_GE(RecordNames(context).size(), 2u) << content.substr(0, 40);
  }
}

}  // namespace
