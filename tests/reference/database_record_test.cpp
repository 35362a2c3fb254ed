// Index lines, display names, the data-sheet line and the formula rewrites of the database files.
#include <gtest/gtest.h>

#include "reference/database_index_logic.h"
#include "reference/database_index_message_logic.h"
#include "reference/database_record_logic.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(DatabaseIndex, TemplatesExpandWithTheLanguageDigits) {
  struct Case {
    const char* line;
    const char* digits;
    bool dataFile;
    const char* expanded;
  };
  const Case cases[] = {
      {"dats\\no???.dat\n", "044", true, "dats\\no044.dat"},
      {"dats\\????.dat\n", "047", true, "dats\\047?.dat"},
      {"dats\\a.dat", "047", true, "dats\\a.da"},
      {"* comment\n", "047", false, "* comment\n"},
      {"\n", "047", false, "\n"},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(ExpandDataFileTemplate(line, c.digits), c.dataFile) << c.line;
    EXPECT_EQ(line, c.expanded);
  }
  EXPECT_EQ(LanguageDigits(47), "047");
  EXPECT_EQ(LanguageDigits(1234), "1234");
  EXPECT_EQ(DataFileDisplayName("dats\\kjemdb\\organisk.dat"), "organisk");
  EXPECT_EQ(DataFileDisplayName("a.b.dat"), "a");
}

TEST(DatabaseIndex, ReadsDataFileLinesOnly) {
  TempDir home;
  home.Write("dats/opendats.dat", "* index\r\ndats\\x??.dat\r\n\ndats\\" + std::string(100, 'z') + "\navslutt.dat\n*\n");
  const auto paths = ReadDatabaseIndex(home.path(), 44);
  ASSERT_EQ(paths.size(), 4u);  // the long line comes as two pieces
  EXPECT_EQ(paths[0], "dats\\x04.dat");
  EXPECT_EQ(paths[3], "avslutt.dat");
}

TEST(DatabaseIndex, PathsThatLeaveTheDataFolderOrHoldControlCharactersAreSkipped) {
  const std::pair<const char*, bool> cases[] = {
      {"dats\\db\\a.dat", true},         {"dats\\..\\a.dat", true},        {"./dats/a.dat", true},
      {"..\\..\\outside\\rel.dat", false}, {"dats\\..\\..\\a.dat", false}, {"\\tmp\\a.dat", false},
      {"/tmp/a.dat", false},                 {"dats\\a.dat\rb.dat", false},    {"dats\\\x7f.dat", false},
      {"dats\\a\tb.dat", false},           {"", false},
  };
  for (const auto& [path, usable] : cases) EXPECT_EQ(IsUsableDataFilePath(path), usable) << path;

  TempDir home;
  home.Write("dats/opendats.dat", "..\\x.dat\ndats\\a.dat\n\x01\x02\n/abs.dat\n*\n");
  std::vector<std::string> skipped;
  EXPECT_EQ(ReadDatabaseIndex(home.path(), 47, kIndexLineBufferEngine, &skipped), (std::vector<std::string>{"dats\\a.dat"}));
  EXPECT_EQ(skipped, (std::vector<std::string>{"..\\x.dat", "\x01\x02", "/abs.dat"}));
}

TEST(DatabaseIndex, TheSkippedLinesAreNamedInTheProgramsLanguage) {
  EXPECT_EQ(SkippedIndexLinesMessage({"..\\x.dat"}, 44),
            "INVALID INDEX LINE\n\nThis line of dats/opendats.dat was skipped,\nbecause it points outside the "
            "data folder\nor holds control characters:\n\n..\\x.dat");
  const std::vector<std::string> many = {"a\rb", "..\\1", "..\\2", "..\\3", "..\\4", "..\\5", "..\\6"};
  EXPECT_EQ(SkippedIndexLinesMessage(many, 47),
            "UGYLDIG LINJE I REGISTERET\n\nDisse linjene i dats/opendats.dat er hoppet over,\nfordi de peker ut av "
            "datamappen\neller inneholder kontrolltegn:\n\na^Mb\n..\\1\n..\\2\n..\\3\n..\\4\n(og 2 til)");
  EXPECT_EQ(SkippedIndexLinesMessage(many, 44).substr(0, 60),
            "INVALID INDEX LINE\n\nThese lines of dats/opendats.dat were sk");
}

TEST(DataSheetLine, StoresLineBreaksAsBellAndBack) {
  struct Case {
    const char* shown;
    const char* stored;
    const char* readBack;
  };
  const Case cases[] = {
      {"a\r\nb|||||||||", "a\x07" "b|||||||||", "a\r\nb|||||||||"},
      {"a\nb\tc\x01|", "a\x07" "b\tc|", "a\r\nb\tc|"},
      {"\\x|", " \\x|", " \\x|"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeDataSheet(c.shown), c.stored) << c.shown;
    EXPECT_EQ(DecodeDataSheet(c.stored), c.readBack) << c.shown;
  }
  // Near the line limit, later breaks are single line feeds.
  const std::string decoded = DecodeDataSheet(std::string(3993, 'x') + "\x07\x07\x07");
  EXPECT_EQ(decoded.substr(3993), "\r\n\n\n");
}

TEST(DatabaseRecord, FormulaSlotsAndCleanedFields) {
  EXPECT_EQ(StripFormulaCounts("H6C2O"), "HCO");
  EXPECT_EQ(StripFormulaCounts("C(13)H4.5"), "C(13)H");
  ChemRecord record;
  record.slots[chem_slot::kName] = "\xE6\xF8\xE5 syre";
  record.slots[chem_slot::kAltName] = " ";
  record.slots[chem_slot::kFormula] = "Xq";
  record.slots[chem_slot::kFormulaMass] = "12";
  record.slots[chem_slot::kNormalisedFormula] = "old";
  record.slots[30] = "\\" + std::string(60, 'a');
  ChemWriteOptions options;
  options.quiet = 1;
  PrepareRecordForWrite(record, options);
  EXPECT_EQ(record.slots[chem_slot::kName], "\xC6\xD8\xC5 SYRE");
  EXPECT_EQ(record.slots[chem_slot::kAltName], " ");
  EXPECT_EQ(record.slots[chem_slot::kFormulaMass], "");
  EXPECT_EQ(record.slots[chem_slot::kNormalisedFormula], "");
  EXPECT_EQ(record.slots[30], " \\" + std::string(48, 'a'));
  const std::string text = RecordText(record);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 200);
  EXPECT_EQ(text.substr(0, 6), "\\\n\n\xC6\xD8\xC5");
  EXPECT_NE(text.find("\n\n\n\n"), std::string::npos);  // the single blank of slot 4 is written empty
}

}  // namespace
