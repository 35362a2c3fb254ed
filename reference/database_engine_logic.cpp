#include "reference/database_engine_logic.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_lock.h"
#include "base/paths.h"
#include "chemcore/error_texts.h"
#include "reference/database_file_scan_logic.h"
#include "reference/database_index_logic.h"
#include "reference/database_rewrite_plan_logic.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSlotReadLimit = 51;

fs::path RealPath(const ChemDbContext& context, const std::string& indexPath) {
  const fs::path mapped = MapDataPath(indexPath, context.folder);
  return context.folder.empty() ? mapped : context.folder / mapped;
}

std::vector<std::string> DataFiles(const ChemDbContext& context) {
  return ReadDatabaseIndex(context.folder, context.languageCode);
}

// The record loaded last as the cursor keeps it.
struct LoadedBytes {
  std::string kept;
  std::uint64_t length = 0;
  std::uint64_t offset = 0;
  int lineCount = 0;
  FileStamp file;

  void Add(std::string_view line) {
    length += line.size();
    if (kept.size() < kKeptRecordBytes) kept.append(line.substr(0, kKeptRecordBytes - kept.size()));
  }
};

// Fills the record from the separator line at `offset` of the open file `fd`: lines 1-197 into slots 2-198,
// line 198 the sheet.
LoadedBytes LoadRecordAt(int fd, std::uint64_t offset, ChemRecord& record) {
  record.Clear();
  LoadedBytes bytes;
  bytes.offset = offset;
  bytes.file = FileStampOf(fd);
  DataFileLines lines(fd, offset);
  std::string_view line;
  if (!lines.Next(line)) return bytes;
  bytes.Add(line);
  for (int count = 2; lines.Next(line); ++count) {
    if (IsRecordSeparator(line)) break;
    bytes.Add(line);
    ++bytes.lineCount;
    if (count > kLastFieldSlot + 1) continue;
    const std::string_view text = LineText(line);
    if (count <= kLastFieldSlot) {
      record.slots[count] = std::string(text.substr(0, kSlotReadLimit));
    } else {
      record.dataSheet = DecodeDataSheet(text);
    }
  }
  return bytes;
}

// Whether one record qualifies, fed line by line.
class RecordMatcher {
 public:
  RecordMatcher(const ChemDbQuery& query, const ChemDbContext& context) : query_(query), context_(context) {
    for (std::size_t i = 0; i < query.entries.size(); ++i) {
      const int slot = query.entries[i].slot;
      if (slot == 0) {
        anyLine_.push_back(static_cast<int>(i));
      } else {
        bySlot_[slot].push_back(static_cast<int>(i));
      }
    }
  }

  void StartRecord() { matched_ = 0; }

  // True once the record qualifies.
  bool Line(int count, std::string_view line) {
    if (query_.entries.empty()) return count == context_.keyLine && KeyWordMatches(LineText(line));
    if (count < kFirstFieldSlot || count > kLastFieldSlot) return false;
    const auto& here = bySlot_[count];
    if (here.empty() && anyLine_.empty()) return false;
    const std::string_view text = LineText(line);
    for (int i : here) Compare(query_.entries[i], text);
    for (int i : anyLine_) Compare(query_.entries[i], text);
    return matched_ == (std::uint32_t{1} << query_.groupCount) - 1;
  }

  bool MatchesEveryRecord() const { return query_.entries.empty() && query_.keyWord.empty(); }

 private:
  bool KeyWordMatches(std::string_view text) const {
    return query_.wholeLine ? text == query_.keyWord : text.find(query_.keyWord) != std::string_view::npos;
  }

  void Compare(const QueryEntry& entry, std::string_view text) {
    const std::uint32_t bit = std::uint32_t{1} << entry.group;
    if (matched_ & bit) return;
    bool match = false;
    if (entry.number) {
      double value = 0.0;
      match = !entry.unmatchable && ReadSearchNumber(text, value) &&
              std::fabs(value - entry.numberValue) < context_.tolerance;
    } else if (entry.wholeLine) {
      match = text == entry.value;
    } else {
      match = text.find(entry.value) != std::string_view::npos;
    }
    if (match) matched_ |= bit;
  }

  const ChemDbQuery& query_;
  const ChemDbContext& context_;
  std::vector<int> bySlot_[kChemSlotCount];
  std::vector<int> anyLine_;
  std::uint32_t matched_ = 0;
};

void RememberLoaded(ChemDbCursor& cursor, LoadedBytes bytes) {
  cursor.loaded = {cursor.dataFile, cursor.record, std::move(bytes.kept), bytes.length,
                   bytes.offset,    bytes.lineCount, bytes.file};
}

void SetCursor(ChemDbCursor& cursor, int dataFile, int recordNumber, int base, const std::string& indexPath,
               LoadedBytes bytes) {
  cursor.dataFile = dataFile;
  cursor.record = recordNumber;
  cursor.base = base;
  cursor.fileName = DataFileDisplayName(indexPath);
  cursor.indexPath = indexPath;
  RememberLoaded(cursor, std::move(bytes));
}

// The cursor on its data file where the index lists it now, when another program changed the index: at the
// listing nearest its old place; its number stays when the index no longer lists it.
void FollowDataFile(ChemDbCursor& cursor, const std::vector<std::string>& files) {
  if (cursor.indexPath.empty() || cursor.dataFile < 1) return;
  const auto old = static_cast<std::ptrdiff_t>(cursor.dataFile) - 1;
  std::ptrdiff_t nearest = -1;
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(files.size()); ++i) {
    const bool listed = files[static_cast<std::size_t>(i)] == cursor.indexPath;
    if (listed && (nearest < 0 || std::abs(i - old) < std::abs(nearest - old))) nearest = i;
  }
  if (nearest < 0 || nearest == old) return;
  if (cursor.loaded.dataFile == cursor.dataFile) cursor.loaded.dataFile = static_cast<std::int32_t>(nearest) + 1;
  cursor.dataFile = static_cast<std::int32_t>(nearest) + 1;
}

void RunPastEnd(ChemDbCursor& cursor) {
  cursor.dataFile = 0;
  cursor.record = 0;
  cursor.base = 0;
}

// Where the pass starts in the current data file: after the record shown, found by its bytes when another
// program moved it (the record number when it is gone or none was loaded there).
struct PassStart {
  int record = 0;
  std::optional<std::uint64_t> offset;  // after the record whose separator stands here
};
PassStart StartAfterShownRecord(const fs::path& path, const ChemDbCursor& cursor);
int CountRecords(const fs::path& path);

// The records of the data files before data file `dataFile`, counted afresh: another program may have changed them.
int RecordsBefore(const ChemDbContext& context, const std::vector<std::string>& files, int dataFile) {
  int base = 0;
  for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(std::max(dataFile, 1)) && i < files.size(); ++i) {
    base += CountRecords(RealPath(context, files[i]));
  }
  return base;
}

// The pass: from the record after the cursor's, the first record that qualifies.
bool Pass(const ChemDbContext& context, ChemDbCursor& cursor, const ChemDbQuery& query, ChemRecord& record) {
  const auto files = DataFiles(context);
  if (cursor.dataFile < 1) ResetChemDbCursor(cursor);
  FollowDataFile(cursor, files);
  RecordMatcher matcher(query, context);
  int base = RecordsBefore(context, files, cursor.dataFile);
  for (std::size_t i = static_cast<std::size_t>(cursor.dataFile) - 1; i < files.size(); ++i) {
    const bool current = static_cast<int>(i) == cursor.dataFile - 1;
    const fs::path path = RealPath(context, files[i]);
    const PassStart start = current ? StartAfterShownRecord(path, cursor) : PassStart{};
    DataFileLines lines(path);
    int recordNumber = 0;
    int count = 0;
    bool done = false;  // the current record qualified or lies before the start
    std::uint64_t recordOffset = 0;
    std::string_view line;
    while (lines.Next(line)) {
      if (IsRecordSeparator(line)) {
        ++recordNumber;
        count = 1;
        recordOffset = lines.LineOffset();
        matcher.StartRecord();
        done = start.offset ? recordOffset <= *start.offset : recordNumber <= start.record;
        if (!done && matcher.MatchesEveryRecord()) {
          // A closing separator opens no record.
          if (!lines.Next(line)) break;
          SetCursor(cursor, static_cast<int>(i) + 1, recordNumber, base, files[i],
                    LoadRecordAt(lines.Fd(), recordOffset, record));
          return true;
        }
        continue;
      }
      ++count;
      if (recordNumber == 0 || done) continue;
      if (matcher.Line(count, line)) {
        SetCursor(cursor, static_cast<int>(i) + 1, recordNumber, base, files[i],
                  LoadRecordAt(lines.Fd(), recordOffset, record));
        return true;
      }
    }
    if (recordNumber > 0 && count == 1) --recordNumber;  // the closing separator
    base += recordNumber;
  }
  RunPastEnd(cursor);
  return false;
}

ChemDbQuery StepQuery() { return ChemDbQuery{}; }

// Record counts of every data file of the index.
std::vector<int> RecordCounts(const ChemDbContext& context, const std::vector<std::string>& files) {
  std::vector<int> counts;
  for (const auto& file : files) {
    counts.push_back(CountRecords(RealPath(context, file)));
  }
  return counts;
}

bool LoadAbsolute(const ChemDbContext& context, ChemDbCursor& cursor, int absolute, ChemRecord& record) {
  const auto files = DataFiles(context);
  int base = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    DataFileLines lines(RealPath(context, files[i]));
    const int wanted = absolute - base;
    int seen = 0;
    std::uint64_t begin = 0;
    const DataFileSummary summary = ScanDataFileRecords(lines, [&](const RecordSpan& span) {
      if (++seen < wanted) return true;
      begin = span.begin;
      return false;
    });
    if (seen == wanted) {
      SetCursor(cursor, static_cast<int>(i) + 1, wanted, base, files[i], LoadRecordAt(lines.Fd(), begin, record));
      return true;
    }
    base += summary.recordCount;
  }
  return false;
}

// Whether the record `span` of the open file holds the bytes the cursor's record had when it was loaded.
bool HoldsShownRecord(int fd, const RecordSpan& span, const ChemDbCursor& cursor) {
  if (span.end - span.begin != cursor.loaded.length) return false;
  std::string bytes(cursor.loaded.bytes.size(), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(span.begin + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return bytes == cursor.loaded.bytes;
}

// The record numbered `number` in the open file, or its last record when it holds fewer.
NumberedRecord RecordNumbered(int fd, int number, DataFileSummary& summary) {
  NumberedRecord record;
  DataFileLines lines(fd, 0);
  summary = ScanDataFileRecords(lines, [&](const RecordSpan& span) {
    record = {true, span, record.number + 1};
    return record.number != number;
  });
  return record;
}

// Where a record that stood at `offset` is when a change before it took the file from `before` bytes to `now`.
std::uint64_t MovedBy(std::uint64_t offset, std::uint64_t before, std::uint64_t now) {
  if (now >= before) return offset + (now - before);
  return before - now <= offset ? offset - (before - now) : offset;
}

// The record holding the cursor's record's bytes; when several do, one that stands where a single change
// before or after it leaves it (its old offset, or that moved by the change in the file's size), else the one
// nearest its old number; none when none does.
NumberedRecord FindShownRecord(int fd, const ChemDbCursor& cursor, DataFileSummary& summary) {
  const auto& loaded = cursor.loaded;
  const std::uint64_t moved = MovedBy(loaded.offset, loaded.file.size, FileStampOf(fd).size);
  const std::uint64_t lastPlace = std::max(loaded.offset, moved);
  const auto distance = [&cursor](int number) { return std::abs(number - cursor.record); };
  NumberedRecord found;
  bool foundInPlace = false;
  int number = 0;
  DataFileLines lines(fd, 0);
  summary = ScanDataFileRecords(lines, [&](const RecordSpan& span) {
    ++number;
    const bool inPlace = span.begin == loaded.offset || span.begin == moved;
    if (found.found) {
      const bool nearer = distance(number) < distance(found.number);
      // Past the found one's number, later records are farther still.
      if (!nearer && (foundInPlace || span.begin > lastPlace)) return false;
      if (!(inPlace && !foundInPlace) && !(inPlace == foundInPlace && nearer)) return true;
    }
    if (HoldsShownRecord(fd, span, cursor)) {
      found = {true, span, number};
      foundInPlace = inPlace;
    }
    return true;
  });
  return found;
}

bool ShowsLoadedRecord(const ChemDbCursor& cursor) {
  return cursor.loaded.length > 0 && cursor.loaded.dataFile == cursor.dataFile && cursor.loaded.record == cursor.record;
}

// Whether the open file still holds the cursor's record, whole, where it was loaded from.
bool ShownRecordStillAt(int fd, const ChemDbCursor& cursor) {
  const std::uint64_t size = FileStampOf(fd).size;  // 0 when it cannot be read: then nothing fits
  const std::uint64_t begin = cursor.loaded.offset;
  const std::uint64_t end = begin + cursor.loaded.length;
  if (end > size) return false;
  if (!StartsLine(fd, begin)) return false;  // a separator starts a line
  if (end < size && LastByte(fd, end + 1) != '\\') return false;  // and the next separator ends the record
  return HoldsShownRecord(fd, {begin, end, 0}, cursor);
}

// The record shown, in the open file as it is now: where it was loaded while the file is the one it was loaded
// from, unchanged (so its number holds too), else found by its bytes; none when it was not loaded there or is
// gone. `summary` is read only when the file was scanned.
NumberedRecord LocateShownRecord(int fd, const ChemDbCursor& cursor, DataFileSummary& summary) {
  if (cursor.record < 1 || !ShowsLoadedRecord(cursor)) return {};
  const auto& loaded = cursor.loaded;
  if (FileStampOf(fd) == loaded.file && ShownRecordStillAt(fd, cursor)) {
    return {true, {loaded.offset, loaded.offset + loaded.length, loaded.lineCount}, cursor.record};
  }
  return FindShownRecord(fd, cursor, summary);
}

PassStart StartAfterShownRecord(const fs::path& path, const ChemDbCursor& cursor) {
  if (!ShowsLoadedRecord(cursor)) return {cursor.record, std::nullopt};
  const DataFileLines file(path);
  if (!file.IsOpen()) return {cursor.record, std::nullopt};
  if (ShownRecordStillAt(file.Fd(), cursor)) return {cursor.record, cursor.loaded.offset};
  DataFileSummary summary;
  const NumberedRecord found = FindShownRecord(file.Fd(), cursor, summary);
  return {found.found ? found.number : cursor.record, std::nullopt};
}

// The records of a data file as a pass counts them: a closing separator opens none.
int CountRecords(const fs::path& path) {
  return ScanDataFileRecords(path, [](const RecordSpan&) { return true; }).recordCount;
}

// A command line ("s na\ETANOL  "): the command word, then its terms.
ChemDbQueryResult ParseCommandLine(const ChemDbContext& context, std::string_view query) {
  while (!query.empty() && query.front() == ' ') query.remove_prefix(1);
  const std::size_t blank = query.find(' ');
  const std::string_view command = query.substr(0, blank);
  const std::string_view terms = blank == std::string_view::npos ? std::string_view() : query.substr(blank + 1);
  return ParseChemDbQuery(command, terms, context.write);
}

// Field lines 2-198 of the record at `span` of the open file, each as the file holds it.
std::array<std::string, kChemSlotCount> FieldLinesAt(int fd, const RecordSpan& span) {
  std::array<std::string, kChemSlotCount> fieldLines;
  DataFileLines lines(fd, span.begin);
  std::string_view line;
  if (!lines.Next(line)) return fieldLines;
  for (int count = kFirstFieldSlot; count <= kLastFieldSlot && lines.Next(line) && !IsRecordSeparator(line); ++count) {
    fieldLines[count] = line;
  }
  return fieldLines;
}

}  // namespace

void ResetChemDbCursor(ChemDbCursor& cursor) {
  cursor.dataFile = 1;
  cursor.record = 0;
  cursor.base = 0;
  cursor.indexPath.clear();
}

ChemDbQueryCode ExecuteChemDbCommand(const ChemDbContext& context, ChemDbCursor& cursor, std::string_view query,
                                     ChemRecord& record) {
  const ChemDbQueryResult parsed = ParseCommandLine(context, query);
  if (parsed.code != kQueryOk) return parsed.code;
  Pass(context, cursor, parsed.query, record);
  return kQueryOk;
}

bool ShownChemRecordQualifies(const ChemDbContext& context, const ChemDbCursor& cursor, std::string_view query) {
  const ChemDbQueryResult parsed = ParseCommandLine(context, query);
  if (parsed.code != kQueryOk || cursor.record < 1 || !ShowsLoadedRecord(cursor) || cursor.indexPath.empty()) {
    return false;
  }
  RecordMatcher matcher(parsed.query, context);
  if (matcher.MatchesEveryRecord()) return true;
  DataFileLines lines(RealPath(context, cursor.indexPath), cursor.loaded.offset);
  std::string_view line;
  if (!lines.IsOpen() || FileStampOf(lines.Fd()) != cursor.loaded.file || !lines.Next(line)) return false;
  matcher.StartRecord();
  for (int count = 2; lines.Next(line) && !IsRecordSeparator(line); ++count) {
    if (matcher.Line(count, line)) return true;
  }
  return false;
}

bool ShowFirstChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  ResetChemDbCursor(cursor);
  return Pass(context, cursor, StepQuery(), record);
}

bool ShowNextChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  return Pass(context, cursor, StepQuery(), record);
}

bool ShowPreviousChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  const auto files = DataFiles(context);
  FollowDataFile(cursor, files);
  if (cursor.dataFile < 1 || static_cast<std::size_t>(cursor.dataFile) > files.size()) {
    return LoadAbsolute(context, cursor, 1, record);
  }
  // From the record shown, wherever another program's changes have put it.
  const auto current = static_cast<std::size_t>(cursor.dataFile) - 1;
  const int base = RecordsBefore(context, files, cursor.dataFile);  // the number of the last record before it
  DataFileLines lines(RealPath(context, files[current]));
  DataFileSummary summary;
  const NumberedRecord shown = lines.IsOpen() ? LocateShownRecord(lines.Fd(), cursor, summary) : NumberedRecord{};
  const int number = (shown.found ? shown.number : cursor.record) - 1;
  // The record before it, or the file's last one when it holds fewer.
  const NumberedRecord before =
      number >= 1 && lines.IsOpen() ? RecordNumbered(lines.Fd(), number, summary) : NumberedRecord{};
  if (before.found) {
    SetCursor(cursor, cursor.dataFile, before.number, base, files[current],
              LoadRecordAt(lines.Fd(), before.span.begin, record));
    return true;
  }
  return LoadAbsolute(context, cursor, std::max(base, 1), record);
}

bool ShowLastChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  const auto files = DataFiles(context);
  int base = 0;
  int lastFile = -1;
  int lastBase = 0;
  int lastCount = 0;
  LoadedBytes lastBytes;
  for (std::size_t i = 0; i < files.size(); ++i) {
    DataFileLines lines(RealPath(context, files[i]));
    std::uint64_t begin = 0;
    const int count = ScanDataFileRecords(lines, [&begin](const RecordSpan& span) {
                        begin = span.begin;
                        return true;
                      }).recordCount;
    if (count > 0) {
      lastFile = static_cast<int>(i);
      lastBase = base;
      lastCount = count;
      lastBytes = LoadRecordAt(lines.Fd(), begin, record);
    }
    base += count;
  }
  if (lastFile < 0) return false;
  SetCursor(cursor, lastFile + 1, lastCount, lastBase, files[static_cast<std::size_t>(lastFile)], std::move(lastBytes));
  return true;
}

bool ShowNextDataFile(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  const auto files = DataFiles(context);
  FollowDataFile(cursor, files);
  const auto counts = RecordCounts(context, files);
  int base = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (static_cast<int>(i) >= cursor.dataFile && counts[i] > 0) return LoadAbsolute(context, cursor, base + 1, record);
    base += counts[i];
  }
  return ShowFirstChemRecord(context, cursor, record);
}

bool ShowPreviousDataFile(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  const auto files = DataFiles(context);
  FollowDataFile(cursor, files);
  const auto counts = RecordCounts(context, files);
  int base = 0;
  int target = 1;
  for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(std::max(cursor.dataFile, 1)) && i < files.size(); ++i) {
    if (counts[i] > 0) target = base + 1;
    base += counts[i];
  }
  return LoadAbsolute(context, cursor, target, record);
}

void ReadChemRecordNames(const ChemDbContext& context, const std::function<void(std::string_view)>& take) {
  for (const auto& file : ReadDatabaseIndex(context.folder, context.languageCode, kIndexLineBufferDialog)) {
    if (file.find("avslutt.dat") != std::string::npos) continue;
    DataFileLines lines(RealPath(context, file));
    std::string_view line;
    int count = 0;
    while (lines.Next(line)) {
      count = IsRecordSeparator(line) ? 1 : count + 1;
      if (count != chem_slot::kName) continue;
      const std::string_view name = LineText(line).substr(0, 255);
      if (!name.empty()) take(name);
      lines.SkipToSeparator();
    }
  }
}

ChemDbWriteResult RunChemDbOperation(const ChemDbContext& context, ChemDbCursor& cursor, ChemDbOperation operation,
                                     ChemRecord& record, const ChemSlotSet* written) {
  ChemDbWriteResult result;
  if (cursor.dataFile < 1) ResetChemDbCursor(cursor);
  const auto files = DataFiles(context);
  FollowDataFile(cursor, files);
  const bool changesRecord = operation == ChemDbOperation::kDelete || operation == ChemDbOperation::kOverwrite;
  if (static_cast<std::size_t>(cursor.dataFile) > files.size()) {
    result.noRecord = changesRecord;
    result.error = "no data file";
    return result;
  }
  result.file = files[static_cast<std::size_t>(cursor.dataFile) - 1];
  const fs::path path = RealPath(context, result.file);
  const auto refuse = [&](int reason, const std::string& what) {
    result.reason = reason;
    result.error = what;
    return result;
  };
  // Held from the read to the rename: another program's rewrite of the file waits, and this one sees its result.
  const FileLock lock(path);
  if (!lock.Locked() && lock.Error() != ENOENT) return refuse(lock.Error(), "cannot read " + path.string());
  const int fd = lock.Fd();

  // The record the operation is on: the one shown, found where it was loaded while the file is unchanged,
  // else by its bytes or, when none is shown, by its number; `summary` is read only when the file was scanned.
  DataFileSummary summary;
  NumberedRecord on;
  int target = cursor.record;
  if (lock.Locked()) {
    on = LocateShownRecord(fd, cursor, summary);
    if (summary.error != 0) return refuse(summary.error, "cannot read " + path.string());
    if (!on.found && changesRecord && cursor.record >= 1 && ShowsLoadedRecord(cursor)) {
      result.changedElsewhere = true;
      return refuse(0, "the record is no longer in " + path.string());
    }
    if (on.found) {
      target = on.number;
    } else {
      // An insert next to a record that is gone goes to the same number.
      on = RecordNumbered(fd, std::max(target, 1), summary);
      if (summary.error != 0) return refuse(summary.error, "cannot read " + path.string());
    }
  }
  const bool placed = on.found && on.number == std::max(target, 1);  // else the last record, or none
  if (changesRecord && (target < 1 || !placed)) {
    result.noRecord = true;
    return refuse(0, operation == ChemDbOperation::kDelete ? "no record to delete" : "no record to overwrite");
  }
  const std::uint64_t size = lock.Locked() ? FileStampOf(fd).size : 0;
  RewritePlan plan;
  if (operation != ChemDbOperation::kDelete) {
    PrepareRecordForWrite(record, context.write);
    KeptFieldLines kept;
    if (operation == ChemDbOperation::kOverwrite && written) {
      kept.slots = ~*written;
      kept.lines = FieldLinesAt(fd, on.span);
    }
    plan.text = RecordText(record, kept.slots.any() ? &kept : nullptr);
  }
  if (operation == ChemDbOperation::kOverwrite) {
    PlanOverwrite(fd, on, size, plan);
  } else if (operation == ChemDbOperation::kDelete) {
    PlanDelete(fd, on, size, plan);
  } else if (!on.found) {
    PlanInsertIntoEmpty(fd, summary, size, plan);
  } else if (!placed || (operation == ChemDbOperation::kInsertAfter && target >= 1)) {
    PlanInsertAfter(fd, on, size, plan);  // after the record, or after the last when the place is past it
  } else {
    PlanInsertBefore(on, size, plan);
  }
  if (!RewriteLockedFile(lock, plan.pieces, &result.error, &result.reason, context.writeSeam)) {
    return result;
  }
  result.ok = true;
  result.placeInFile = plan.placeInFile;
  result.placeOffset = plan.placeOffset;
  cursor.record = plan.place - 1;
  cursor.loaded = {};
  return result;
}

bool ShowChemRecordAfterOperation(const ChemDbContext& context, ChemDbCursor& cursor, const ChemDbWriteResult& result,
                                  ChemRecord& record) {
  if (!result.ok || !result.placeInFile) return ShowNextChemRecord(context, cursor, record);
  DataFileLines lines(RealPath(context, result.file));
  LoadedBytes bytes = LoadRecordAt(lines.Fd(), result.placeOffset, record);
  cursor.record += 1;
  cursor.base = RecordsBefore(context, DataFiles(context), cursor.dataFile);
  RememberLoaded(cursor, std::move(bytes));
  return true;
}
