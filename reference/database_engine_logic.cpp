#include "reference/database_engine_logic.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/atomic_file.h"
#include "base/paths.h"
#include "chemcore/error_texts.h"
#include "reference/database_file_scan_logic.h"
#include "reference/database_index_logic.h"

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

// Fills the record from the separator line at `offset`: lines 1-197 into slots 2-198, line 198 the sheet.
void LoadRecordAt(const fs::path& path, std::uint64_t offset, ChemRecord& record) {
  record.Clear();
  DataFileLines lines(path, offset);
  std::string_view line;
  if (!lines.Next(line)) return;
  for (int count = 2; count <= kLastFieldSlot + 1 && lines.Next(line); ++count) {
    if (IsRecordSeparator(line)) break;
    const std::string_view text = LineText(line);
    if (count <= kLastFieldSlot) {
      record.slots[count] = std::string(text.substr(0, kSlotReadLimit));
    } else {
      record.dataSheet = DecodeDataSheet(text);
    }
  }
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
              std::fabs(value - entry.numberValue) < static_cast<double>(context_.tolerance);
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

void SetCursor(ChemDbCursor& cursor, int dataFile, int recordNumber, int base, const std::string& indexPath) {
  cursor.dataFile = dataFile;
  cursor.record = recordNumber;
  cursor.base = base;
  cursor.fileName = DataFileDisplayName(indexPath);
}

void RunPastEnd(ChemDbCursor& cursor) {
  cursor.dataFile = 0;
  cursor.record = 0;
  cursor.base = 0;
}

// The pass: from the record after the cursor's, the first record that qualifies.
bool Pass(const ChemDbContext& context, ChemDbCursor& cursor, const ChemDbQuery& query, ChemRecord& record) {
  const auto files = DataFiles(context);
  if (cursor.dataFile < 1) ResetChemDbCursor(cursor);
  RecordMatcher matcher(query, context);
  int base = cursor.base;
  for (std::size_t i = static_cast<std::size_t>(cursor.dataFile) - 1; i < files.size(); ++i) {
    const bool current = static_cast<int>(i) == cursor.dataFile - 1;
    const int after = current ? cursor.record : 0;
    const fs::path path = RealPath(context, files[i]);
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
        done = recordNumber <= after;
        if (!done && matcher.MatchesEveryRecord()) {
          // A closing separator opens no record.
          if (!lines.Next(line)) break;
          LoadRecordAt(path, recordOffset, record);
          SetCursor(cursor, static_cast<int>(i) + 1, recordNumber, base, files[i]);
          return true;
        }
        continue;
      }
      ++count;
      if (recordNumber == 0 || done) continue;
      if (matcher.Line(count, line)) {
        LoadRecordAt(path, recordOffset, record);
        SetCursor(cursor, static_cast<int>(i) + 1, recordNumber, base, files[i]);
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
    counts.push_back(static_cast<int>(ScanDataFileLayout(RealPath(context, file)).records.size()));
  }
  return counts;
}

bool LoadAbsolute(const ChemDbContext& context, ChemDbCursor& cursor, int absolute, ChemRecord& record) {
  const auto files = DataFiles(context);
  int base = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path path = RealPath(context, files[i]);
    const DataFileLayout layout = ScanDataFileLayout(path);
    const int count = static_cast<int>(layout.records.size());
    if (absolute <= base + count) {
      const int number = absolute - base;
      LoadRecordAt(path, layout.records[static_cast<std::size_t>(number) - 1].begin, record);
      SetCursor(cursor, static_cast<int>(i) + 1, number, base, files[i]);
      return true;
    }
    base += count;
  }
  return false;
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string EmptyRecordText() { return "\\\n" + std::string(199, '\n') + "\\\n"; }

}  // namespace

void ResetChemDbCursor(ChemDbCursor& cursor) {
  cursor.dataFile = 1;
  cursor.record = 0;
  cursor.base = 0;
}

ChemDbQueryCode ExecuteChemDbCommand(const ChemDbContext& context, ChemDbCursor& cursor, std::string_view query,
                                     ChemRecord& record) {
  while (!query.empty() && query.front() == ' ') query.remove_prefix(1);
  const std::size_t blank = query.find(' ');
  const std::string_view command = query.substr(0, blank);
  const std::string_view terms = blank == std::string_view::npos ? std::string_view() : query.substr(blank + 1);
  const ChemDbQueryResult parsed = ParseChemDbQuery(command, terms, context.write);
  if (parsed.code != kQueryOk) return parsed.code;
  Pass(context, cursor, parsed.query, record);
  return kQueryOk;
}

bool ShowFirstChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  ResetChemDbCursor(cursor);
  return Pass(context, cursor, StepQuery(), record);
}

bool ShowNextChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  return Pass(context, cursor, StepQuery(), record);
}

bool ShowPreviousChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  const int absolute = cursor.dataFile > 0 ? cursor.Absolute() : 1;
  return LoadAbsolute(context, cursor, std::max(absolute - 1, 1), record);
}

bool ShowLastChemRecord(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  const auto files = DataFiles(context);
  int base = 0;
  int lastFile = -1;
  int lastBase = 0;
  DataFileLayout last;
  for (std::size_t i = 0; i < files.size(); ++i) {
    DataFileLayout layout = ScanDataFileLayout(RealPath(context, files[i]));
    const auto count = static_cast<int>(layout.records.size());
    if (count > 0) {
      lastFile = static_cast<int>(i);
      lastBase = base;
      last = std::move(layout);
    }
    base += count;
  }
  if (lastFile < 0) return false;
  LoadRecordAt(RealPath(context, files[static_cast<std::size_t>(lastFile)]), last.records.back().begin, record);
  SetCursor(cursor, lastFile + 1, static_cast<int>(last.records.size()), lastBase, files[static_cast<std::size_t>(lastFile)]);
  return true;
}

bool ShowNextDataFile(const ChemDbContext& context, ChemDbCursor& cursor, ChemRecord& record) {
  const auto files = DataFiles(context);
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
  const auto counts = RecordCounts(context, files);
  int base = 0;
  int target = 1;
  for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(std::max(cursor.dataFile, 1)) && i < files.size(); ++i) {
    if (counts[i] > 0) target = base + 1;
    base += counts[i];
  }
  return LoadAbsolute(context, cursor, target, record);
}

std::vector<std::string> ChemRecordNames(const ChemDbContext& context) {
  std::vector<std::string> names;
  for (const auto& file : ReadDatabaseIndex(context.folder, context.languageCode, kIndexLineBufferDialog)) {
    if (file.find("avslutt.dat") != std::string::npos) continue;
    DataFileLines lines(RealPath(context, file));
    std::string_view line;
    int count = 0;
    while (lines.Next(line)) {
      count = IsRecordSeparator(line) ? 1 : count + 1;
      if (count != chem_slot::kName) continue;
      const std::string_view name = LineText(line).substr(0, 255);
      if (!name.empty()) names.emplace_back(name);
    }
  }
  return names;
}

ChemDbWriteResult RunChemDbOperation(const ChemDbContext& context, ChemDbCursor& cursor, ChemDbOperation operation,
                                     ChemRecord& record) {
  ChemDbWriteResult result;
  if (cursor.dataFile < 1) ResetChemDbCursor(cursor);
  const auto files = DataFiles(context);
  if (static_cast<std::size_t>(cursor.dataFile) > files.size()) {
    result.error = "no data file";
    return result;
  }
  result.file = files[static_cast<std::size_t>(cursor.dataFile) - 1];
  const fs::path path = RealPath(context, result.file);
  const DataFileLayout layout = ScanDataFileLayout(path);
  const std::string content = layout.readable ? ReadWholeFile(path) : std::string();
  const auto records = static_cast<int>(layout.records.size());
  const auto begin = [&](int number) { return layout.records[static_cast<std::size_t>(number) - 1].begin; };
  const auto end = [&](int number) { return layout.records[static_cast<std::size_t>(number) - 1].end; };

  int place = cursor.record;
  std::string text;
  if (operation == ChemDbOperation::kDelete) {
    if (place < 1 || place > records) {
      result.error = "no record to delete";
      return result;
    }
    text = content.substr(0, begin(place)) + content.substr(end(place));
    if (records == 1) text = content.substr(0, begin(place)) + EmptyRecordText();
  } else if (operation == ChemDbOperation::kOverwrite) {
    if (place < 1 || place > records) {
      result.error = "no record to overwrite";
      return result;
    }
    PrepareRecordForWrite(record, context.write);
    std::string replacement = RecordText(record);
    for (int extra = layout.records[static_cast<std::size_t>(place) - 1].lineCount; extra > 199; --extra) {
      replacement += '\n';
    }
    text = content.substr(0, begin(place)) + replacement + content.substr(end(place));
  } else {
    if (operation == ChemDbOperation::kInsertAfter) ++place;
    place = std::max(place, 1);
    PrepareRecordForWrite(record, context.write);
    const std::string added = RecordText(record);
    if (place <= records) {
      text = content.substr(0, begin(place)) + added + content.substr(begin(place));
    } else if (layout.closed) {
      text = content.substr(0, layout.closingOffset) + added + content.substr(layout.closingOffset);
      place = records + 1;
    } else {
      // A file without its closing separator, empty or absent: the record and a closing separator at the end.
      text = content;
      if (!text.empty() && text.back() != '\n') text += '\n';
      text += added + "\\\n";
      place = records + 1;
    }
  }
  std::error_code ignored;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);
  if (!RewriteFileAtomically(path, text, &result.error, context.writeSeam)) return result;
  result.ok = true;
  cursor.record = place - 1;
  return result;
}
