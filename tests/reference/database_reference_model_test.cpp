// The database's record operations against the simplest reference, a list of records changed and written whole:
// files of two to five records (LF or CR LF, with and without a closing separator), the record shown at any
// place, another program inserting, deleting or overwriting another record between the load and the save (by
// rename, in place, or in place with the old time of change), then Lagre, Overwrite or Slette.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "tests/reference/chemdb_fixture.h"

namespace {

std::string NamedRecord(const std::string& name, const std::string& lineEnd) {
  std::string record = "\\" + lineEnd;
  for (int slot = 2; slot <= 199; ++slot) record += (slot == chem_slot::kName ? name : "") + lineEnd;
  return record;
}

// Writes `text` over the file's own bytes, keeping its time of change when `keepTime` is set.
void WriteInPlace(const std::filesystem::path& path, const std::string& text, bool keepTime) {
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  const timespec times[2] = {status.st_atim, status.st_mtim};
  if (keepTime) {
    EXPECT_EQ(::futimens(fd, times), 0);
  }
  ::close(fd);
}

class DatabaseReferenceModel : public ChemDbFixture {};

TEST_F(DatabaseReferenceModel, OperationsAfterAnotherProgramsChangeGiveTheReferencesBytesAndPlace) {
  std::mt19937 random(5);
  const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  for (int round = 0; round < 400; ++round) {
    const std::string lineEnd = pick(3) == 0 ? "\r\n" : "\n";
    const bool closed = pick(2) == 0;
    std::vector<std::string> records;
    for (int i = 0, count = 2 + pick(4); i < count; ++i) {
      records.push_back(NamedRecord("R" + std::to_string(i), lineEnd));
    }
    const auto file = [&] {
      std::string text;
      for (const std::string& record : records) text += record;
      return closed ? text + "\\" + lineEnd : text;
    };
    home_.Write(kFileA, file());
    int shown = pick(static_cast<int>(records.size()));
    ASSERT_TRUE(ShowFirstChemRecord(context_, cursor_, record_));
    for (int i = 0; i < shown; ++i) ASSERT_TRUE(ShowNextChemRecord(context_, cursor_, record_));

    // The other program's change, to another record; its new one has the size of the others.
    const int other = (shown + 1 + pick(static_cast<int>(records.size()) - 1)) % static_cast<int>(records.size());
    const std::string added = NamedRecord("S" + std::to_string(pick(9)), lineEnd);
    const int change = pick(4);
    SCOPED_TRACE("round " + std::to_string(round) + " change " + std::to_string(change));
    if (change == 0) records.insert(records.begin() + other, added);
    if (change == 1) records.insert(records.begin() + other + 1, added);
    if (change == 2) records.erase(records.begin() + other);
    if (change == 3) records[static_cast<std::size_t>(other)] = added;
    if ((change == 0 && other <= shown) || (change == 1 && other < shown)) ++shown;
    if (change == 2 && other < shown) --shown;
    const int how = pick(3);
    if (how == 0) {
      std::string error;
      ASSERT_TRUE(RewriteFileAtomically(home_.path() / kFileA, file(), &error)) << error;
    } else {
      WriteInPlace(home_.path() / kFileA, file(), how == 2);
    }

    const auto operation = static_cast<ChemDbOperation>(pick(4));
    if (operation == ChemDbOperation::kDelete && records.size() == 1) continue;  // leaves an empty record
    ChemRecord record;
    record.slots[chem_slot::kName] = "NY";
    const ChemDbWriteResult result = RunChemDbOperation(context_, cursor_, operation, record);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string text = RecordText(record);
    const auto at = records.begin() + shown;
    if (operation == ChemDbOperation::kOverwrite) *at = text;
    if (operation == ChemDbOperation::kDelete) records.erase(at);
    if (operation == ChemDbOperation::kInsertBefore) records.insert(at, text);
    if (operation == ChemDbOperation::kInsertAfter) records.insert(at + 1, text);
    std::string expected = file();
    const bool appended = operation == ChemDbOperation::kInsertAfter && shown + 2 == static_cast<int>(records.size());
    if (appended && !closed) expected += "\\\n";  // a save at the end of a file without one closes it
    ASSERT_EQ(Read(kFileA), expected);

    ASSERT_TRUE(ShowChemRecordAfterOperation(context_, cursor_, result, record_));
    if (operation == ChemDbOperation::kDelete && shown == static_cast<int>(records.size())) continue;
    EXPECT_EQ(cursor_.dataFile, 1);
    EXPECT_EQ(cursor_.record, shown + (operation == ChemDbOperation::kInsertAfter ? 2 : 1));
  }
}

}  // namespace
