// A data file that opens with a UTF-8 byte-order mark: its first record is found and shown, and every
// operation on it writes what it writes to the file without the mark, the mark kept in front, when the first
// record goes or another comes before it too.
#include <string>
#include <vector>

#include "tests/reference/chemdb_fixture.h"
#include "tests/reference/record_names.h"

namespace {

constexpr char kMark[] = "\xEF\xBB\xBF";

class DatabaseByteOrderMark : public ChemDbFixture {
 protected:
  struct Outcome {
    std::string file;  // a.dat afterwards
    std::string shown;  // the name of the record shown after the operation
    std::vector<std::string> names;
  };
  // a.dat as `content`, its first record found by a search and `operation` run on it with the name "NY".
  Outcome AfterOperation(const std::string& content, ChemDbOperation operation) {
    home_.Write(kFileA, content);
    ResetChemDbCursor(cursor_);
    EXPECT_EQ(Find("sk na\\METANOL"), "METANOL");
    EXPECT_EQ(cursor_.record, 1);
    ChemRecord record = record_;
    record.slots[chem_slot::kName] = "NY";
    const ChemDbWriteResult result = RunChemDbOperation(context_, cursor_, operation, record);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(ShowChemRecordAfterOperation(context_, cursor_, result, record_));
    return {Read(kFileA), record_.slots[chem_slot::kName], RecordNames(context_)};
  }
};

TEST_F(DatabaseByteOrderMark, EveryOperationOnTheFirstRecordKeepsTheMarkInFront) {
  const std::string original = Read(kFileA);
  const struct {
    const char* what;
    ChemDbOperation operation;
  } cases[] = {{"insert before", ChemDbOperation::kInsertBefore},
               {"insert after", ChemDbOperation::kInsertAfter},
               {"overwrite", ChemDbOperation::kOverwrite},
               {"delete", ChemDbOperation::kDelete}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome plain = AfterOperation(original, c.operation);
    const Outcome marked = AfterOperation(kMark + original, c.operation);
    EXPECT_EQ(marked.file, kMark + plain.file);
    EXPECT_EQ(marked.shown, plain.shown);
    EXPECT_EQ(marked.names, plain.names);
  }
}

TEST_F(DatabaseByteOrderMark, TheOnlyRecordDeletedOrAFileOfTheMarkAloneKeepsIt) {
  const auto run = [this](const std::string& content, int record, ChemDbOperation operation) {
    home_.Write(kFileB, content);
    ChemDbCursor cursor;
    cursor.dataFile = 2;
    cursor.record = record;
    ChemRecord chemical;
    chemical.slots[chem_slot::kName] = "NY";
    EXPECT_TRUE(RunChemDbOperation(context_, cursor, operation, chemical).ok);
    return Read(kFileB);
  };
  const std::string only = "\\\n\nMETAN\n\\\n";
  EXPECT_EQ(run(kMark + only, 1, ChemDbOperation::kDelete), kMark + run(only, 1, ChemDbOperation::kDelete));
  EXPECT_EQ(run(kMark, 1 << 20, ChemDbOperation::kInsertAfter), kMark + run("", 1 << 20, ChemDbOperation::kInsertAfter));
  EXPECT_EQ(RecordNames(context_), (std::vector<std::string>{"METANOL", "ETANOL", "EDDIKSYRE", "NY"}));
}

}  // namespace
