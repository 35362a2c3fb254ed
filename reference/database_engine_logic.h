// The chemical database engine: one cursor over the data files of the index, searches and steps that load
// the first record that qualifies, and insert, overwrite and delete by rewriting one data file atomically.
// Every call reads the index and the files afresh; records that an operation does not touch keep their bytes.
// A rewrite holds the data file's lock from its read to the rename and changes the record the user was shown,
// found by its bytes when another program moved it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_file.h"
#include "reference/database_file_scan_logic.h"
#include "reference/database_query_logic.h"
#include "reference/database_record_logic.h"

struct ChemDbContext {
  std::filesystem::path folder;  // the working folder; empty for the current one
  int languageCode = 47;
  ChemWriteOptions write;
  int keyLine = 2;  // the field line a search without terms looks at
  double tolerance = 1.1;
  WriteFunction writeSeam = nullptr;  // a seam for tests of failed rewrites
};

// Where the engine stands: data file number (1 = first of the index; 0 after a pass ran past the end of the
// list), record number within it (0 = before the first), and the records in the data files before it.
inline constexpr std::size_t kKeptRecordBytes = std::size_t{1} << 20;

struct ChemDbCursor {
  std::int32_t dataFile = 1;
  std::int32_t record = 0;
  std::int32_t base = 0;
  std::string fileName;  // display name of the current data file
  std::string indexPath;  // its line in the index, by which it is found when the index changed; empty: by number
  // The record loaded last: where it stood and its bytes as read (its separator line up to the next one;
  // `bytes` keeps the first kKeptRecordBytes of a longer one). A rewrite of the record at that place changes
  // the record that holds these bytes now: the one at `offset` while the file is as `file` says, else the
  // one found by its bytes.
  struct Loaded {
    std::int32_t dataFile = 0;
    std::int32_t record = 0;
    std::string bytes;
    std::uint64_t length = 0;  // 0: none
    std::uint64_t offset = 0;  // where its separator line stood in the data file
    int lineCount = 0;         // lines after its separator
    FileStamp file;            // the data file it was read from, as it was then
  } loaded;

  std::int32_t Absolute() const { return base + record; }
};

void ResetChemDbCursor(ChemDbCursor& cursor);

// Runs one query ("s na\ETANOL|mp\-114", "sk ...", "s" alone for the next record) from the record after the
// cursor's. Returns the query's code; with code 0 the first qualifying record is in `record` and under the
// cursor, or the cursor's data file is 0 when none qualified before the end of the list.
ChemDbQueryCode ExecuteChemDbCommand(const ChemDbContext& context, ChemDbCursor& cursor, std::string_view query,
                                     ChemRecord& record);

// Whether the record the cursor shows qualifies for `query`, read again where it was loaded from; false when
// the query does not parse or the data file changed since.
bool ShownChemRecordQualifies(const ChemDbContext& context, const ChemDbCursor& cursor, std::string_view query);

// Steps that load a record; false when there is none to load (the next step then ran past the end).
bool ShowFirstChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record);
bool ShowNextChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record);
// The record before the current one, across data files; the first record stays.
bool ShowPreviousChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record);
bool ShowLastChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record);
// The first record of the next data file holding records (after the last, the first record), or of the
// previous one (in the first, its first record).
bool ShowNextDataFile(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record);
bool ShowPreviousDataFile(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record);

// Hands `take` the name (slot 3) of every record of the data files the index lists, in file order, each cut
// to 255 characters; empty names and the end line "avslutt.dat" are left out.
void ReadChemRecordNames(const ChemDbContext& context, const std::function<void(std::string_view)>& take);

// Record operations on the current record. The record is made ready for writing first (it changes). On
// success the cursor stands so that the next plain step shows the record at the operation's place: the new
// record, the overwritten one, or the one that followed the deleted one.
enum class ChemDbOperation { kInsertAfter, kInsertBefore, kOverwrite, kDelete };
struct ChemDbWriteResult {
  bool ok = false;
  std::string file;   // the data file's path as the index names it; empty when the index lists none to use
  std::string error;  // why the rewrite failed; the file is unchanged
  int reason = 0;     // the same as an errno value, 0 when the file system gave none
  // The record shown is no longer in the file (another program changed it): nothing was written.
  bool changedElsewhere = false;
  // A delete or overwrite with no record to change (none is shown): nothing was tried.
  bool noRecord = false;
  // Where the record at the operation's place starts in the new file; none after the file's last record.
  bool placeInFile = false;
  std::uint64_t placeOffset = 0;
};
// An overwrite writes the slots in `written` (every slot when null) and keeps every other field line of the
// record as the file holds it.
ChemDbWriteResult RunChemDbOperation(const ChemDbContext& context, ChemDbCursor& cursor, ChemDbOperation operation,
                                     ChemRecord& record, const ChemSlotSet* written = nullptr);

// After a successful operation, the record at its place, read straight from where the rewrite put it; the next
// plain step otherwise. The cursor stands on the record shown.
bool ShowChemRecordAfterOperation(const ChemDbContext& context, ChemDbCursor& cursor, const ChemDbWriteResult& result,
                                  ChemRecord& record);
