// Rewrites of a data file that another program changes too: the record the user was shown is the one changed,
// found by its bytes when it moved; when it is gone nothing is written. A rewrite waits for the other's lock and
// copies what it left. Entries that are no regular file, or files that may only be read, never hang or abort.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_lock.h"
#include "base/write_path.h"
#include "tests/reference/chemdb_fixture.h"
#include "tests/reference/record_names.h"
#include "tests/support/planted_link.h"
#include "tests/support/without_permission_override.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class DatabaseRewrite : public ChemDbFixture {
 protected:
  // What another program does to a.dat: its own cursor on the record named `name`, then `operation`.
  void OtherProgram(ChemDbOperation operation, const char* name, const char* newName = "ANNEN") {
    ChemDbCursor cursor;
    ChemRecord record;
    ASSERT_EQ(ExecuteChemDbCommand(context_, cursor, std::string("sk na\\") + name, record), kQueryOk);
    ASSERT_NE(cursor.dataFile, 0) << name;
    record.Clear();
    record.slots[chem_slot::kName] = newName;
    ASSERT_TRUE(RunChemDbOperation(context_, cursor, operation, record).ok);
  }
  ChemDbWriteResult Overwrite(const char* name) {
    ChemRecord record;
    record.slots[chem_slot::kName] = name;
    return RunChemDbOperation(context_, cursor_, ChemDbOperation::kOverwrite, record);
  }
  Names AllNames() { return RecordNames(context_); }
  // The fixture's records afresh, for one case of a table.
  void Fresh() {
    fs::remove_all(home_.path() / "dats/db");
    SetUp();
  }
};

TEST_F(DatabaseRewrite, TheRecordShownIsChangedWhereverAnotherProgramMovedIt) {
  struct Case {
    const char* what;
    ChemDbOperation operation;
    Names expected;
  };
  const Case cases[] = {
      {"overwrite", ChemDbOperation::kOverwrite, {"ANNEN", "METANOL", "NY", "EDDIKSYRE", "METAN", "ETANAL"}},
      {"delete", ChemDbOperation::kDelete, {"ANNEN", "METANOL", "EDDIKSYRE", "METAN", "ETANAL"}},
      {"insert after", ChemDbOperation::kInsertAfter,
       {"ANNEN", "METANOL", "ETANOL", "NY", "EDDIKSYRE", "METAN", "ETANAL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    ASSERT_EQ(Find("sk na\\ETANOL"), "ETANOL");
    OtherProgram(ChemDbOperation::kInsertBefore, "METANOL");
    ChemRecord record;
    record.slots[chem_slot::kName] = "NY";
    const ChemDbWriteResult result = RunChemDbOperation(context_, cursor_, c.operation, record);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(AllNames(), c.expected);
  }
}

TEST_F(DatabaseRewrite, ARecordAnotherProgramRemovedIsNotReplacedByAnother) {
  for (const auto operation : {ChemDbOperation::kOverwrite, ChemDbOperation::kDelete}) {
    Fresh();
    ASSERT_EQ(Find("sk na\\ETANOL"), "ETANOL");
    OtherProgram(ChemDbOperation::kOverwrite, "ETANOL", "ETANOL 96 %");
    const std::string before = Read(kFileA);
    ChemRecord record;
    record.slots[chem_slot::kName] = "NY";
    const ChemDbWriteResult result = RunChemDbOperation(context_, cursor_, operation, record);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.changedElsewhere);
    EXPECT_EQ(result.file, "dats\\db\\a.dat");
    EXPECT_EQ(Read(kFileA), before);
  }
}

TEST_F(DatabaseRewrite, ARewriteWaitsForTheOtherProgramsLockAndKeepsItsChange) {
  ASSERT_EQ(Find("sk na\\ETANOL"), "ETANOL");
  const fs::path file = home_.path() / kFileA;
  std::future<ChemDbWriteResult> overwrite;
  {
    const FileLock other(file);
    ASSERT_TRUE(other.Locked());
    overwrite = std::async(std::launch::async, [this] { return Overwrite("NY"); });
    EXPECT_EQ(overwrite.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    // The other program puts a record first, renames its new file over the old one and lets go.
    const std::string added = Read(kFileA);
    std::string error;
    ASSERT_TRUE(RewriteFileAtomically(file, "\\\n\nFORAN\n" + std::string(198, '\n') + added, &error)) << error;
  }
  EXPECT_TRUE(overwrite.get().ok);
  EXPECT_EQ(AllNames(), (Names{"FORAN", "METANOL", "NY", "EDDIKSYRE", "METAN", "ETANAL"}));
}

TEST_F(DatabaseRewrite, AFileAnotherProgramRewroteToTheSameSizeIsReadAgain) {
  ASSERT_EQ(Find("sk na\\ETANOL"), "ETANOL");
  // The other program puts two records of the same bytes in all in the place of the first: the record shown
  // keeps its bytes and its place in the file but is the third now.
  const std::string before = Read(kFileA);
  const std::size_t second = before.find("\\\n", 1);
  std::string split = "\\\n\nTO\n\\\n\nDELT\n";
  split.append(second - split.size(), '\n');
  std::string error;
  ASSERT_TRUE(RewriteFileAtomically(home_.path() / kFileA, split + before.substr(second), &error)) << error;
  ASSERT_EQ(Read(kFileA).size(), before.size());
  const ChemDbWriteResult result = Overwrite("NY");
  ASSERT_TRUE(result.ok);
  ASSERT_TRUE(ShowChemRecordAfterOperation(context_, cursor_, result, record_));
  EXPECT_EQ(record_.slots[chem_slot::kName], "NY");
  EXPECT_EQ(cursor_.record, 3);
  EXPECT_EQ(AllNames(), (Names{"TO", "DELT", "NY", "EDDIKSYRE", "METAN", "ETANAL"}));
}

TEST_F(DatabaseRewrite, AProgramKilledDuringItsSavesLeavesTheOldOrTheNewFile) {
  // The second record overwritten again and again, alternately with two names: the file is always one of two.
  const auto overwriteSecond = [this](int round) {
    ChemDbCursor cursor;
    cursor.record = 2;
    ChemRecord record;
    record.slots[chem_slot::kName] = round % 2 ? "ETANOL 96" : "ETANOL";
    return RunChemDbOperation(context_, cursor, ChemDbOperation::kOverwrite, record).ok;
  };
  ASSERT_TRUE(overwriteSecond(0));
  const std::string even = Read(kFileA);
  ASSERT_TRUE(overwriteSecond(1));
  const std::string odd = Read(kFileA);
  for (int kill = 0; kill < 30; ++kill) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int round = 0;; ++round) overwriteSecond(round);
    }
    ::usleep(static_cast<useconds_t>(2000 + kill * 977 % 15000));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    const std::string now = Read(kFileA);
    EXPECT_TRUE(now == even || now == odd) << "kill " << kill;
  }
  // No lock is left behind.
  EXPECT_TRUE(overwriteSecond(0));
}

TEST_F(DatabaseRewrite, EntriesThatAreNoRegularFileAreSkippedAndRefusedWithTheirReason) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    int reason;
  };
  const Case cases[] = {
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, EISDIR},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, EINVAL},
      {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, EINVAL},
      {"/dev/urandom", [](const fs::path& p) { fs::create_symlink("/dev/urandom", p); }, EINVAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    const fs::path file = home_.path() / kFileA;
    fs::remove(file);
    c.make(file);
    EXPECT_EQ(AllNames(), (Names{"METAN", "ETANAL"}));
    EXPECT_EQ(Find("s"), "METAN");
    for (const auto operation : {ChemDbOperation::kInsertAfter, ChemDbOperation::kOverwrite, ChemDbOperation::kDelete}) {
      ChemDbCursor cursor;
      cursor.record = 1;
      ChemRecord record;
      record.slots[chem_slot::kName] = "NY";
      const ChemDbWriteResult result = RunChemDbOperation(context_, cursor, operation, record);
      EXPECT_FALSE(result.ok);
      EXPECT_EQ(result.reason, c.reason);
      EXPECT_EQ(result.file, "dats\\db\\a.dat");
    }
  }
}

TEST_F(DatabaseRewrite, AFileThatMayOnlyBeReadShowsItsRecordsAndRefusesTheSave) {
  const fs::path file = home_.path() / kFileA;
  const std::string before = Read(kFileA);
  ::chmod(file.c_str(), 0444);
  const int code = RunWithoutPermissionOverride([&] {
    if (AllNames() != Names{"METANOL", "ETANOL", "EDDIKSYRE", "METAN", "ETANAL"}) return 1;
    if (Find("sk na\\ETANOL") != "ETANOL") return 2;
    const ChemDbWriteResult result = Overwrite("NY");
    return !result.ok && result.reason == EACCES ? 0 : 3;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Read(kFileA), before);
}

// A shared data folder: a data file that another user replaced by a link is neither read nor written through.
TEST_F(DatabaseRewrite, AFileBehindAnotherUsersLinkIsNeitherReadNorWrittenThrough) {
  const std::string before = Read(kFileA);
  home_.Write("other.dat", before);
  fs::remove(home_.path() / kFileA);
  ASSERT_TRUE(PlantLink("../../other.dat", home_.path() / kFileA));
  EXPECT_EQ(Find("sk na\\ETANOL"), "");
  ChemDbCursor cursor;
  cursor.dataFile = 1;
  cursor.record = 100;
  ChemRecord record;
  record.slots[chem_slot::kName] = "NY";
  const ChemDbWriteResult result = RunChemDbOperation(context_, cursor, ChemDbOperation::kInsertAfter, record);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, kForeignLinkError);
  EXPECT_EQ(Read("other.dat"), before);
  EXPECT_TRUE(fs::is_symlink(home_.path() / kFileA));
}

TEST_F(DatabaseRewrite, WithoutAUsableDataFileTheResultNamesNone) {
  home_.Write("dats/opendats.dat", "* no data files\n");
  ChemRecord record;
  const ChemDbWriteResult result = RunChemDbOperation(context_, cursor_, ChemDbOperation::kInsertAfter, record);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.file, "");
}

}  // namespace
