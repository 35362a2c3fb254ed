// The shipped chemical database: every record comes back byte for byte when it is loaded and written again
// through the engine, and the index, symbol lists and pictures hold what the windows need.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/paths.h"
#include "reference/data_sheet_logic.h"
#include "reference/database_engine_logic.h"
#include "reference/database_file_scan_logic.h"
#include "reference/database_index_logic.h"
#include "tests/support/temp_dir.h"

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShippedDatabase, EveryRecordSurvivesLoadingAndSaving) {
  ChemDbContext context;
  context.folder = SourceDir();
  ChemDbCursor cursor;
  ChemRecord record;
  int records = 0;
  std::string fileName;
  DataFileLayout layout;
  std::string bytes;
  while (ShowNextChemRecord(context, cursor, record)) {
    if (cursor.fileName != fileName) {
      fileName = cursor.fileName;
      const auto path = context.folder / MapDataPath("dats\\kjemdb\\" + fileName + ".dat", context.folder);
      layout = ScanDataFileLayout(path);
      bytes = ReadBytes(path);
    }
    const RecordSpan& span = layout.records.at(static_cast<std::size_t>(cursor.record) - 1);
    ChemRecord saved = record;
    PrepareRecordForWrite(saved, context.write);
    ASSERT_EQ(RecordText(saved), bytes.substr(span.begin, span.end - span.begin)) << record.slots[3];
    ASSERT_EQ(std::count(record.dataSheet.begin(), record.dataSheet.end(), '|'), 10) << record.slots[3];
    ++records;
  }
  EXPECT_GE(records, 150);
}

TEST(ShippedDatabase, IndexListsBothFilesAndEnds) {
  const auto files = ReadDatabaseIndex(SourceDir(), 47);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(DataFileDisplayName(files[0]), "uorganisk");
  EXPECT_EQ(DataFileDisplayName(files[1]), "organisk");
  EXPECT_NE(files[2].find("avslutt.dat"), std::string::npos);
}

TEST(ShippedDatabase, HazardPicturesExistAtTheirSizes) {
  const auto folder = SourceDir() / "dats/htmfiles/htmutil";
  struct Picture {
    const char* name;
    int width, height;
  };
  const Picture pictures[] = {{"Tx", 64, 75}, {"T", 64, 75}, {"Xn", 64, 75}, {"Xi", 64, 75}, {"C", 64, 75},
                              {"E", 64, 75},  {"O", 64, 75}, {"Fx", 64, 75}, {"F", 64, 75},  {"N", 64, 75},
                              {"redcross", 70, 70}};
  for (const Picture& p : pictures) {
    const std::string gif = ReadBytes(folder / (std::string(p.name) + ".GIF"));
    ASSERT_GE(gif.size(), 10u) << p.name;
    EXPECT_EQ(gif.substr(0, 3), "GIF") << p.name;
    EXPECT_EQ(static_cast<unsigned char>(gif[6]) | static_cast<unsigned char>(gif[7]) << 8, p.width) << p.name;
    EXPECT_EQ(static_cast<unsigned char>(gif[8]) | static_cast<unsigned char>(gif[9]) << 8, p.height) << p.name;
  }
}

}  // namespace

namespace {

TEST(ShippedDatabase, PhysicalDataFollowCurrentSources) {
  struct Case {
    const char *name, *meltingPoint, *boilingPoint;
  };
  const Case cases[] = {
      {"SODIUM CHLORIDE", "801", "1465"},
  };
  for (const Case& c : cases) {
    ChemDbContext context;
    context.folder = SourceDir();
    ChemDbCursor cursor;
    ChemRecord record;
    bool found = false;
    while (!found && ShowNextChemRecord(context, cursor, record))
      found = std::find(record.slots.begin(), record.slots.end(), c.name) != record.slots.end();
    ASSERT_TRUE(found) << c.name;
    EXPECT_NE(std::find(record.slots.begin(), record.slots.end(), c.meltingPoint), record.slots.end());
    EXPECT_NE(std::find(record.slots.begin(), record.slots.end(), c.boilingPoint), record.slots.end()) << c.name;
  }
}

}  // namespace
