// The database engine on a two-file fixture: searches, steps, record operations and refused queries.
#include <cerrno>
#include <vector>

#include "chemcore/error_texts.h"
#include "chemcore/language.h"
#include "tests/reference/chemdb_fixture.h"

namespace {

using Names = std::vector<std::string>;

class DatabaseEngine : public ChemDbFixture {
 protected:
  // Every record a query finds, from the start to the end of the list.
  Names FindAll(std::string_view query) {
    ResetChemDbCursor(cursor_);
    Names names;
    for (std::string name = Find(query); cursor_.dataFile != 0 && names.size() < 20; name = Find(query)) {
      names.push_back(name);
    }
    return names;
  }
};

TEST_F(DatabaseEngine, SearchesFindEveryQualifyingRecordInFileOrder) {
  struct Case {
    const char* query;
    Names found;
  };
  const Case cases[] = {
      {"s na\\etanol", {"METANOL", "ETANOL"}},
      {"sk na\\ETANOL", {"ETANOL"}},
      {"s sf\\CH3CH2OH", {"ETANOL"}},
      {"s qu\\C2H6O", {"METANOL", "ETANOL", "EDDIKSYRE", "ETANAL"}},
      {"s mp\\-114", {"ETANOL"}},
      {"s mp\\-114|cas\\64-17", {"ETANOL"}},
      {"s mf\\CH3", {"METANOL", "EDDIKSYRE", "ETANAL"}},
      {"s ?\\75-07", {"ETANAL"}},
      {"sk na\\metan  ", {"METAN"}},
      {"s", {"METANOL", "ETANOL", "EDDIKSYRE", "METAN", "ETANAL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(FindAll(c.query), c.found);
  }
}

TEST_F(DatabaseEngine, NumericTermsMatchStrictlyWithinTheTolerance) {
  Add(1, {"A", "", "-115.2", ""});
  Add(1, {"B", "", "-113.0", ""});
  Add(1, {"C", "", "x", ""});
  context_.tolerance = 1.1f;
  EXPECT_EQ(FindAll("s mp\\-114"), (Names{"ETANOL", "B"}));
  context_.tolerance = 0.05f;
  EXPECT_EQ(FindAll("s mp\\-114"), Names{});
}

TEST_F(DatabaseEngine, ValuesKeepTheirInnerBlanks) {
  ChemDbCursor cursor;
  cursor.record = 1;
  ChemRecord record;
  record.slots[chem_slot::kName] = "EDDIKSYRE";
  record.slots[chem_slot::kEnglishName] = "acetic acid";
  ASSERT_TRUE(RunChemDbOperation(context_, cursor, ChemDbOperation::kInsertAfter, record).ok);
  EXPECT_EQ(FindAll("s na\\ACETIC ACID"), Names{"EDDIKSYRE"});
  EXPECT_EQ(FindAll("sk na\\acetic acid"), Names{"EDDIKSYRE"});
}

TEST_F(DatabaseEngine, RefusedQueriesGiveTheirCodeAndMoveNothing) {
  LanguageCode = kLanguageNorwegian;
  struct Case {
    const char* query;
    ChemDbQueryCode code;
    const char* text;  // null: not checked
  };
  const Case cases[] = {
      {"s na\\A|na\\B", kQuerySlotTwice, nullptr},
      {"s na|A", kQueryMisplacedBar, nullptr},
      {"s na\\\\A", kQueryAdjacentSeparators, nullptr},
      {"s xx\\A", kQueryUnknownTag, nullptr},
      {"s 200\\1", kQueryBadSlotNumber, nullptr},
      {"s 0\\1", kQueryBadSlotNumber, nullptr},
      {"s mp\\1|sf\\Qq", kQueryBadFormula, nullptr},
      {"s na\\A|cas", kQueryMissingValue, nullptr},
      {"s na\\A|cas\\  ", kQueryMissingValue, nullptr},
      {"s na\\A|mp\\1|bp\\2|de\\3|ip\\4|fm\\5|ir\\6|co\\7|in\\8|cas\\9|45\\1|86\\2", kQueryTooManyEntries, nullptr},
      {"s cas\\0123456789012345678901234567890123456789012345678901",
       kQueryValueTooLong, "Feil 40 :Ant. tegn i argumentet maa ikke overskride 50 !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    ChemDbCursor cursor;
    cursor.record = 2;
    const std::string before = Read(kFileA);
    EXPECT_EQ(ExecuteChemDbCommand(context_, cursor, c.query, record_), c.code);
    EXPECT_EQ(cursor.record, 2);
    EXPECT_EQ(Read(kFileA), before);
    if (c.text) {
      EXPECT_EQ(LastErrorText, c.text);
    }
  }
  std::string many = "s na\\A";
  for (int i = 0; i < 18; ++i) many += "|1\\A";
  EXPECT_EQ(ExecuteChemDbCommand(context_, cursor_, many, record_), kQueryTooManySeparators);
}

TEST_F(DatabaseEngine, StepsWalkTheWholeListAcrossDataFiles) {
  struct Step {
    bool (*step)(const ChemDbContext&, ChemDbCursor&, ChemRecord&);
    const char* name;
    int absolute;
    int record;
    const char* file;
  };
  const Step steps[] = {
      {ShowFirstChemRecord, "METANOL", 1, 1, "a"},    {ShowNextChemRecord, "ETANOL", 2, 2, "a"},
      {ShowNextChemRecord, "EDDIKSYRE", 3, 3, "a"},   {ShowNextChemRecord, "METAN", 4, 1, "b"},
      {ShowPreviousChemRecord, "EDDIKSYRE", 3, 3, "a"}, {ShowNextDataFile, "METAN", 4, 1, "b"},
      {ShowLastChemRecord, "ETANAL", 5, 2, "b"},      {ShowPreviousDataFile, "METANOL", 1, 1, "a"},
      {ShowPreviousChemRecord, "METANOL", 1, 1, "a"}, {ShowPreviousDataFile, "METANOL", 1, 1, "a"},
      {ShowLastChemRecord, "ETANAL", 5, 2, "b"},      {ShowNextDataFile, "METANOL", 1, 1, "a"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(s.step(context_, cursor_, record_));
    EXPECT_EQ(record_.slots[chem_slot::kName], s.name);
    EXPECT_EQ(cursor_.Absolute(), s.absolute);
    EXPECT_EQ(cursor_.record, s.record);
    EXPECT_EQ(cursor_.fileName, s.file);
  }
  ASSERT_TRUE(ShowLastChemRecord(context_, cursor_, record_));
  EXPECT_FALSE(ShowNextChemRecord(context_, cursor_, record_));
  EXPECT_EQ(cursor_.dataFile, 0);
}

TEST_F(DatabaseEngine, StepsPassOverDataFilesWithoutRecords) {
  const std::string a = Read(kFileA);
  home_.Write(kFileA, "");
  ASSERT_TRUE(ShowLastChemRecord(context_, cursor_, record_));
  EXPECT_EQ(record_.slots[chem_slot::kName], "ETANAL");
  EXPECT_EQ(cursor_.Absolute(), 2);
  ASSERT_TRUE(ShowFirstChemRecord(context_, cursor_, record_));
  EXPECT_EQ(record_.slots[chem_slot::kName], "METAN");
  home_.Write(kFileA, a);
  home_.Write(kFileB, "\\\n");
  ASSERT_TRUE(ShowLastChemRecord(context_, cursor_, record_));
  EXPECT_EQ(cursor_.Absolute(), 3);
  ASSERT_TRUE(ShowNextDataFile(context_, cursor_, record_));
  EXPECT_EQ(record_.slots[chem_slot::kName], "METANOL");
}

TEST_F(DatabaseEngine, InsertWritesTheFullRecordShapeWithDerivedSlots) {
  ASSERT_TRUE(ShowFirstChemRecord(context_, cursor_, record_));
  ASSERT_TRUE(ShowNextChemRecord(context_, cursor_, record_));  // ETANOL, a.dat 2
  ChemRecord record;
  record.slots[chem_slot::kName] = "propanol";
  record.slots[chem_slot::kAltName] = "\xF8l";
  record.slots[chem_slot::kFormula] = "C3H7OH";
  record.slots[20] = "a\x01\\b";
  record.dataSheet = "a\r\nb|||||||||";
  ASSERT_TRUE(RunChemDbOperation(context_, cursor_, ChemDbOperation::kInsertAfter, record).ok);
  ASSERT_TRUE(ShowNextChemRecord(context_, cursor_, record_));
  EXPECT_EQ(cursor_.Absolute(), 3);
  EXPECT_EQ(record_.slots[chem_slot::kName], "PROPANOL");
  EXPECT_EQ(record_.slots[chem_slot::kAltName], "\xD8L");
  EXPECT_EQ(record_.slots[chem_slot::kFormulaMass].substr(0, 6), "60.095");
  EXPECT_EQ(record_.slots[chem_slot::kNormalisedFormula], "H8C3O");
  EXPECT_EQ(record_.slots[chem_slot::kElementFormula], "HCO");
  EXPECT_EQ(record_.slots[20], "a\\b");
  EXPECT_EQ(record_.dataSheet, "a\r\nb|||||||||");

  const std::string file = Read(kFileA);
  const auto name = file.find("\nPROPANOL\n");
  ASSERT_NE(name, std::string::npos);
  const auto start = file.rfind("\\\n", name);
  const auto end = file.find("\\\n", start + 2);
  const std::string text = file.substr(start, end - start);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 200);
  EXPECT_NE(text.find("\na\x07" "b|||||||||\n\n"), std::string::npos);
}

TEST_F(DatabaseEngine, OperationsLeaveTheCursorBeforeTheRecordAtTheirPlace) {
  struct Case {
    int at;  // record of a.dat shown
    ChemDbOperation operation;
    Names fileA;   // names of a.dat afterwards
    const char* shownNext;
  };
  const Case cases[] = {
      {2, ChemDbOperation::kInsertBefore, {"METANOL", "NY", "ETANOL", "EDDIKSYRE"}, "NY"},
      {3, ChemDbOperation::kInsertAfter, {"METANOL", "ETANOL", "EDDIKSYRE", "NY"}, "NY"},
      {2, ChemDbOperation::kOverwrite, {"METANOL", "NY", "EDDIKSYRE"}, "NY"},
      {2, ChemDbOperation::kDelete, {"METANOL", "EDDIKSYRE"}, "EDDIKSYRE"},
      {3, ChemDbOperation::kDelete, {"METANOL", "ETANOL"}, "METAN"},
  };
  const std::string original = Read(kFileA);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownNext);
    home_.Write(kFileA, original);
    ChemDbCursor cursor;
    cursor.record = c.at;
    ChemRecord record;
    record.slots[chem_slot::kName] = "NY";
    ASSERT_TRUE(RunChemDbOperation(context_, cursor, c.operation, record).ok);
    ASSERT_TRUE(ShowNextChemRecord(context_, cursor, record_));
    EXPECT_EQ(record_.slots[chem_slot::kName], c.shownNext);
    Names names;
    ChemDbCursor walk;
    while (ShowNextChemRecord(context_, walk, record_) && walk.dataFile == 1) {
      names.push_back(record_.slots[chem_slot::kName]);
    }
    EXPECT_EQ(names, c.fileA);
  }
}

TEST_F(DatabaseEngine, RewritesKeepTheBytesOfUntouchedRecords) {
  // A hand-written file: CR LF line ends, a long field line, no trailing empty line, extra lines.
  const std::string first = "\\\r\n\r\nFIRST\r\n" + std::string(60, 'x') + "\r\nextra\r\n";
  const std::string third = "\\\nTHIRD-LINE-1\n\n";
  home_.Write(kFileA, first + "\\\n\nSECOND\n" + third + "\\\n");
  ChemDbCursor cursor;
  cursor.record = 2;
  ChemRecord record;
  record.slots[chem_slot::kName] = "NY";
  ASSERT_TRUE(RunChemDbOperation(context_, cursor, ChemDbOperation::kOverwrite, record).ok);
  const std::string after = Read(kFileA);
  EXPECT_EQ(after.substr(0, first.size()), first);
  EXPECT_EQ(after.substr(after.size() - third.size() - 2), third + "\\\n");
  cursor.record = 2;
  ASSERT_TRUE(RunChemDbOperation(context_, cursor, ChemDbOperation::kDelete, record).ok);
  EXPECT_EQ(Read(kFileA), first + third + "\\\n");
}

TEST_F(DatabaseEngine, DeletingTheOnlyRecordLeavesOneEmptyRecord) {
  ChemDbCursor cursor;
  cursor.dataFile = 2;
  cursor.record = 1;
  ChemRecord record;
  ASSERT_TRUE(RunChemDbOperation(context_, cursor, ChemDbOperation::kDelete, record).ok);
  cursor.record = 1;
  ASSERT_TRUE(RunChemDbOperation(context_, cursor, ChemDbOperation::kDelete, record).ok);
  EXPECT_EQ(Read(kFileB), "\\\n" + std::string(199, '\n') + "\\\n");
}

TEST_F(DatabaseEngine, AFileWithoutClosingSeparatorOrAbsentGetsOne) {
  struct Case {
    const char* content;  // null: absent
    const char* expectedStart;
  };
  const Case cases[] = {{nullptr, "\\\n\nNY\n"}, {"", "\\\n\nNY\n"}, {"\\\nOLD", "\\\nOLD\n\\\n\nNY\n"}};
  for (const Case& c : cases) {
    std::filesystem::remove(home_.path() / kFileB);
    if (c.content) home_.Write(kFileB, c.content);
    ChemDbCursor cursor;
    cursor.dataFile = 2;
    cursor.record = 1 << 20;
    ChemRecord record;
    record.slots[chem_slot::kName] = "NY";
    ASSERT_TRUE(RunChemDbOperation(context_, cursor, ChemDbOperation::kInsertAfter, record).ok);
    const std::string file = Read(kFileB);
    EXPECT_EQ(file.substr(0, std::string(c.expectedStart).size()), c.expectedStart);
    EXPECT_EQ(file.substr(file.size() - 4), "\n\n\\\n");
  }
}

TEST_F(DatabaseEngine, AFailedRewriteKeepsTheFileAndSaysWhy) {
  const std::string before = Read(kFileA);
  context_.writeSeam = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  for (const auto operation : {ChemDbOperation::kInsertAfter, ChemDbOperation::kOverwrite, ChemDbOperation::kDelete}) {
    ChemDbCursor cursor;
    cursor.record = 1;
    ChemRecord record;
    record.slots[chem_slot::kName] = "NY";
    const ChemDbWriteResult result = RunChemDbOperation(context_, cursor, operation, record);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error, "");
    EXPECT_EQ(cursor.record, 1);
    EXPECT_EQ(Read(kFileA), before);
  }
}

TEST_F(DatabaseEngine, DamagedFilesNeverStopTheOthers) {
  // Binary bytes, a line of megabytes and a file without separators before the good records of b.dat.
  std::string damaged = "\\\n";
  damaged += std::string("\0\x01\xFF", 3) + "\n" + std::string(3 << 20, 'y') + "\nMETANOL-X\n";
  home_.Write(kFileA, damaged);
  EXPECT_EQ(FindAll("s na\\METAN"), (Names{"METAN"}));
  home_.Write(kFileA, "no separators at all\n");
  EXPECT_EQ(FindAll("s"), (Names{"METAN", "ETANAL"}));
}

}  // namespace
