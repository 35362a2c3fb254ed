#include "chemcore/list_file_rewrite.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_order_mark.h"
#include "base/cp1252.h"
#include "base/file_lock.h"
#include "base/regular_file.h"
#include "chemcore/record_file_bytes.h"
#include "chemcore/record_files.h"

namespace fs = std::filesystem;

namespace {

// The file's content under the lock; empty when there is no file. nullopt with errno set when it cannot be read.
std::optional<std::string> ReadLocked(const FileLock& lock) {
  if (!lock.Locked()) {
    if (lock.Error() == ENOENT) return std::string();
    errno = lock.Error();
    return std::nullopt;
  }
  return ReadOpenFile(lock.Fd());
}

// `lines` with each of `kept` taken from record `index` of `file`.
std::vector<std::string> WithKeptLines(std::vector<std::string> lines, const std::vector<int>& kept,
                                       const ListFilePieces& file, int index) {
  std::vector<std::string> texts;
  for (const ListFilePiece& piece : file.pieces) texts.push_back(piece.text);
  const RecordFileContent content = SplitRecords(texts);
  const FileRecord& record = content.records[static_cast<std::size_t>(index)];
  for (const int line : kept)
    if (line >= 1 && static_cast<std::size_t>(line) <= lines.size())
      lines[static_cast<std::size_t>(line) - 1] = RecordLine(record, line);
  return lines;
}

// What `record` (a record file's part) holds after its separator and first `count` lines, byte for byte: a
// line the reader takes in pieces stays whole.
FilePart RecordBytesAfter(const FilePart& record, std::size_t count, std::size_t bufferSize) {
  const ListFilePieces pieces = SplitListFilePieces(record.bytes, bufferSize);
  FilePart after;
  for (std::size_t i = count + 1; i < pieces.pieces.size(); ++i) after.bytes += pieces.pieces[i].bytes;
  after.openEnd = record.openEnd && !after.bytes.empty();
  return after;
}

// Where shown entry `index` stands in `now`: by its bytes, else by its key.
int FindListedEntryOrKey(const ListedEntries& now, const ListedEntries& shown, int index) {
  const int found = FindListedEntry(now, shown, index);
  if (found >= 0 || index < 0 || index >= static_cast<int>(shown.keys.size())) return found;
  return FindListedKey(now, shown.keys[static_cast<std::size_t>(index)], index);
}

}  // namespace

ListFileRewrite RewriteListFile(const fs::path& path, const ListFileShape& shape, const ListedEntries& shown,
                                const ListFileEdit& edit, WriteFunction write) {
  ListFileRewrite result;
  const FileLock lock(path);
  const auto content = ReadLocked(lock);
  if (!content) {
    result.error = errno;
    result.unread = true;
    return result;
  }
  const ListFilePieces file = SplitListFilePieces(*content, shape.bufferSize);
  if (file.error) {
    result.error = file.error;
    result.unread = true;
    return result;
  }
  result.entries = ListedEntriesOf(file, shape);
  result.changedElsewhere = !SameListedEntries(result.entries, shown);

  std::vector<int> removed;
  for (const int index : edit.removed) removed.push_back(FindListedEntry(result.entries, shown, index));
  const int anchor = edit.anchor < 0 ? -1 : FindListedEntryOrKey(result.entries, shown, edit.anchor);
  if (edit.anchor >= 0 && anchor < 0) {
    result.entryGone = true;
    return result;
  }
  for (std::size_t i = 0; i < removed.size(); ++i) {
    if (removed[i] >= 0) continue;
    // Still listed under its key: another program changed it; else it is gone.
    (FindListedEntryOrKey(result.entries, shown, edit.removed[i]) >= 0 ? result.entryChanged : result.entryGone) = true;
  }
  if (result.entryGone) result.entryChanged = false;  // a gone entry is told over a changed one
  if (result.entryGone || result.entryChanged) return result;
  if (edit.uniqueKey) {
    for (int i = 0; i < static_cast<int>(result.entries.keys.size()); ++i) {
      if (std::ranges::count(removed, i) == 0 &&
          EqualsIgnoreCase1252(result.entries.keys[static_cast<std::size_t>(i)], *edit.uniqueKey)) {
        result.duplicate = i;
        return result;
      }
    }
  }

  const std::string_view lineEnd = FileLineEnd(file);
  std::vector<FilePart> entries;
  std::vector<FilePart> parts;
  RecordFileParts split;
  if (shape.layout == ListFileLayout::LineList) {
    entries = LineListParts(file);
  } else {
    split = SplitRecordParts(file, lineEnd);
    entries = std::move(split.records);
  }
  FilePart added;
  if (!edit.added.empty()) {
    const bool replacesRecord = shape.layout == ListFileLayout::RecordFile && removed.size() == 1;
    std::vector<std::string> lines =
        replacesRecord ? WithKeptLines(edit.added, edit.keptLines, file, removed.front()) : edit.added;
    if (shape.layout == ListFileLayout::RecordFile) lines.insert(lines.begin(), "\\");
    added = NewLinesPart(lines, lineEnd);
    if (replacesRecord) {
      const FilePart after =
          RecordBytesAfter(entries[static_cast<std::size_t>(removed.front())], edit.added.size(), shape.bufferSize);
      added.bytes += after.bytes;
      added.openEnd = after.openEnd;
    }
  }
  const int insertAt = anchor < 0 ? 0 : anchor + (edit.afterAnchor ? 1 : 0);
  const int count = static_cast<int>(entries.size());
  result.position = -1;
  std::vector<FilePart> edited;
  for (int i = 0; i <= count; ++i) {
    if (!edit.added.empty() && i == insertAt) {
      result.position = static_cast<int>(edited.size());
      edited.push_back(added);
    }
    if (i == count) break;
    if (std::ranges::count(removed, i) > 0) {
      if (result.position < 0) result.position = static_cast<int>(edited.size());
      continue;
    }
    edited.push_back(std::move(entries[static_cast<std::size_t>(i)]));
  }
  if (shape.layout == ListFileLayout::RecordFile) {
    parts.push_back(std::move(split.leading));
    for (FilePart& part : edited) parts.push_back(std::move(part));
    // Lines after the file's last separator stay as they are while they still end the file.
    const bool closed = !file.pieces.empty() && file.pieces.back().text.starts_with('\\');
    const bool lastStays = count > 0 && std::ranges::count(removed, count - 1) == 0 &&
                           (edit.added.empty() || insertAt < count);
    if (closed || !lastStays) parts.push_back(std::move(split.closing));
  } else {
    parts = std::move(edited);
  }
  // A byte-order mark stays first, whatever entry went or came before the first.
  const std::string text = std::string(file.byteOrderMarked ? kByteOrderMark : "") + JoinParts(parts, lineEnd);
  // The reader's limits: the size first, as it refuses a file by its size before reading it.
  const ListFilePieces written = SplitListFilePieces(text, shape.bufferSize);
  if (text.size() > kDataFileByteLimit || written.error) {
    result.error = text.size() > kDataFileByteLimit ? EFBIG : written.error;
    result.limitPassed = true;
    return result;
  }
  if (!RewriteLockedFile(lock, {RewritePiece{0, 0, text}}, nullptr, &result.error, write)) {
    if (result.error == 0) result.error = EIO;
    return result;
  }
  result.entries = ListedEntriesOf(written, shape);
  result.position = std::max(result.position, 0);
  return result;
}
