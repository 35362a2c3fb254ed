// The list side of a list edit, shared by editors that rewrite their file in their own way: the checks made
// before the file is touched, where the new entry goes, and how the list follows a rewrite that succeeded.
#pragma once

#include <string>

#include "chemcore/record_list_editor.h"
#include "chemcore/record_list_messages.h"
#include "chemcore/record_list_model.h"

struct ListInsertionPlace {
  int removeAt = -1;  // the old entry Replace drops, else -1
  int insertAt = 0;   // the new entry goes in front of this old entry (at the end when there is none)
  int listIndex = 0;  // where the list shows the new entry
};

// Refuses putting `key` into the list: CheckFailed when it shows nothing (ShowsNothing1252), SelectionMissing
// when the list has entries and none is selected, Duplicate when `key` is listed already (case ignored) other
// than as the entry Replace replaces. Done, with no message, when the entry may be stored.
ListEditResult CheckListInsertion(ListEditorOperation operation, const std::string& key, const RecordListModel& list,
                                  const ListEditorMessages& messages);

// Where Before, After or Replace puts the new entry: next to or in place of the selected one, first in an
// empty list.
ListInsertionPlace ListInsertionPlaceOf(ListEditorOperation operation, const RecordListModel& list);

// After an edit that was not made: where the entry `chosen` of `shown` stands in `now`, found by its key nearest
// its old place; -1 when `shown` has no such entry or `now` does not list its key. The list shows it selected,
// so that the next press acts on the entry the user chose or is refused.
int ChosenEntryAfterRefusal(const ListedEntries& now, const ListedEntries& shown, int chosen);

// After the rewrite: `key` at its place, selected.
void ShowListInsertion(RecordListModel& list, const ListInsertionPlace& place, const std::string& key);
// After the selected entry was deleted from the file: the one after it selected (the new last when it was last).
void ShowListDeletion(RecordListModel& list);
