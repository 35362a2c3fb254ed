#include "chemcore/list_file_entries.h"

#include <cstdlib>
#include <string_view>

#include "chemcore/record_file_bytes.h"

namespace {

std::string_view WithoutLineEnd(std::string_view bytes) {
  if (bytes.ends_with("\r\n")) bytes.remove_suffix(2);
  else if (bytes.ends_with('\n')) bytes.remove_suffix(1);
  return bytes;
}

bool SameEntry(const ListedEntries& now, int at, const ListedEntries& shown, int index) {
  return WithoutLineEnd(now.bytes[static_cast<std::size_t>(at)]) ==
         WithoutLineEnd(shown.bytes[static_cast<std::size_t>(index)]);
}

}  // namespace

ListedEntries ListedEntriesOf(const ListFilePieces& file, const ListFileShape& shape) {
  ListedEntries entries;
  if (shape.layout == ListFileLayout::LineList) {
    // A line the buffer cut is one entry, listed by its first piece.
    for (std::size_t i = 0; i < file.pieces.size(); ++i)
      if (i == 0 || !IsCutPiece(file, i - 1)) entries.keys.push_back(file.pieces[i].text);
    for (FilePart& part : LineListParts(file)) entries.bytes.push_back(std::move(part.bytes));
    return entries;
  }
  entries.keys = RecordKeysOf(file, shape.keyLine);
  for (FilePart& part : SplitRecordParts(file, FileLineEnd(file)).records) entries.bytes.push_back(std::move(part.bytes));
  return entries;
}

int FindListedEntry(const ListedEntries& now, const ListedEntries& shown, int index) {
  const int count = static_cast<int>(now.bytes.size());
  if (index < 0 || index >= static_cast<int>(shown.bytes.size())) return -1;
  // Where a single change before or after the entry leaves it.
  const int moved = index + count - static_cast<int>(shown.bytes.size());
  int found = -1;
  bool foundInPlace = false;
  for (int at = 0; at < count; ++at) {
    if (!SameEntry(now, at, shown, index)) continue;
    const bool inPlace = at == index || at == moved;
    const bool nearer = found < 0 || std::abs(at - index) < std::abs(found - index);
    if ((inPlace && !foundInPlace) || (inPlace == foundInPlace && nearer)) {
      found = at;
      foundInPlace = inPlace;
    }
  }
  return found;
}

int FindListedKey(const ListedEntries& now, const std::string& key, int near) {
  int found = -1;
  for (int at = 0; at < static_cast<int>(now.keys.size()); ++at)
    if (now.keys[static_cast<std::size_t>(at)] == key && (found < 0 || std::abs(at - near) < std::abs(found - near)))
      found = at;
  return found;
}

bool IsCutListedLine(const ListedEntries& entries, int index, std::size_t bufferSize) {
  if (index < 0 || index >= static_cast<int>(entries.bytes.size())) return false;
  return SplitListFilePieces(entries.bytes[static_cast<std::size_t>(index)], bufferSize, 2).pieces.size() > 1;
}

bool SameListedEntries(const ListedEntries& now, const ListedEntries& shown) {
  if (now.bytes.size() != shown.bytes.size()) return false;
  for (int i = 0; i < static_cast<int>(now.bytes.size()); ++i)
    if (!SameEntry(now, i, shown, i)) return false;
  return true;
}
