// What a list editor's list shows of its file: the key of each entry and the bytes the entry stands on in the
// file, kept from the read that filled the list, so that an edit can find the entry the user chose even after
// another program changed the file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "chemcore/record_files.h"

enum class ListFileLayout { LineList, RecordFile };

struct ListFileShape {
  ListFileLayout layout = ListFileLayout::LineList;
  int keyLine = 1;  // record files: the line shown in the list
  std::size_t bufferSize = kListFileBufferSize;
};

// A line list has an entry per line, a line the reader takes in pieces (IsCutPiece) listed by its first piece.
struct ListedEntries {
  std::vector<std::string> keys;
  std::vector<std::string> bytes;  // one per key: a line list's line, a record file's record with its separator
};

ListedEntries ListedEntriesOf(const ListFilePieces& file, const ListFileShape& shape);

// Where entry `index` of `shown` stands in `now`: of the entries that hold its bytes, one where a single change
// before or after it leaves it (the same index, or that moved by the change in the number of entries), else the
// nearest; -1 when no entry does. A line end that only a later addition put after the file's
// last line does not count as a change.
int FindListedEntry(const ListedEntries& now, const ListedEntries& shown, int index);

// Of the entries of `now` whose key is `key` exactly, the one nearest to index `near`; -1 when there is none.
int FindListedKey(const ListedEntries& now, const std::string& key, int near);

// True when entry `index` of a line list is a line longer than the reader takes whole: only its first piece is
// listed.
bool IsCutListedLine(const ListedEntries& entries, int index, std::size_t bufferSize);

// True when `now` lists the same entries, with the same bytes, as `shown`.
bool SameListedEntries(const ListedEntries& now, const ListedEntries& shown);
