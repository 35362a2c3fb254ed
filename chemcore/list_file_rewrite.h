// One edit of a list file by the entries a list shows of it: under an advisory lock held from the read of the
// file to the rename of the new content over it, the entries the edit removes are found by their bytes as the
// list read them, so that an edit made while another program changed the file changes the entry the user
// chose or nothing; the entry a new one goes next to is found by its bytes, else by its key. Every entry the
// edit does not change keeps its bytes. An edit that would make a file its reader refuses is not made.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "chemcore/list_file_entries.h"

struct ListFileEdit {
  std::vector<int> removed;  // shown entries dropped
  // The new entry's lines (a record's without its separator); none when empty. It goes next to shown entry
  // `anchor`, before it or after it, or first in the file when `anchor` is -1.
  std::vector<std::string> added;
  int anchor = -1;
  bool afterAnchor = false;
  // Record files, when the edit replaces one record: the lines of `added` (1 = its first) that take the text
  // the replaced record holds there in the file as read under the lock (empty when the record has no such line).
  // The lines the replaced record holds after the last of `added` follow it byte for byte.
  std::vector<int> keptLines;
  // The new entry's key, when the file may list it only once: refused when the file as read under the lock
  // lists it (case ignored) other than as an entry the edit removes.
  std::optional<std::string> uniqueKey;
};

struct ListFileRewrite {
  int error = 0;           // why nothing was written: an errno value or kTooManyPiecesError
  bool unread = false;     // the file could not be read under the lock (error says why): entries is empty
  // The edited file would be more than its reader takes (error EFBIG or kTooManyPiecesError): nothing was written.
  bool limitPassed = false;
  bool entryGone = false;  // an entry the edit names is no longer in the file: nothing was written
  // An entry the edit removes is still listed under its key, but another program changed it: nothing was written.
  bool entryChanged = false;
  bool changedElsewhere = false;  // the file no longer held what the list shows
  int duplicate = -1;  // the entry that already lists uniqueKey: nothing was written
  ListedEntries entries;  // the file's entries after the edit (as they stand when nothing was written)
  int position = 0;       // the new entry's index; without one, where the first removed entry stood
};

ListFileRewrite RewriteListFile(const std::filesystem::path& path, const ListFileShape& shape,
                                const ListedEntries& shown, const ListFileEdit& edit, WriteFunction write = nullptr);
