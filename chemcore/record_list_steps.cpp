#include "chemcore/record_list_steps.h"

#include <algorithm>

#include "base/cp1252.h"

namespace {

int FindIgnoringCase(const RecordListModel& list, const std::string& key) {
  for (int i = 0; i < list.Count(); ++i)
    if (EqualsIgnoreCase1252(list.Text(i), key)) return i;
  return -1;
}

}  // namespace

ListEditResult CheckListInsertion(ListEditorOperation operation, const std::string& key, const RecordListModel& list,
                                  const ListEditorMessages& messages) {
  if (ShowsNothing1252(key)) return {ListEditOutcome::CheckFailed, EmptyKeyMessage(), {}};
  const int selected = list.SelectedIndex();
  if (list.Count() > 0 && selected < 0) return {ListEditOutcome::SelectionMissing, SelectionMessage(messages), {}};
  const int found = FindIgnoringCase(list, key);
  if (found >= 0 && (operation != ListEditorOperation::Replace || found != selected))
    return {ListEditOutcome::Duplicate, DuplicateMessage(messages), {}};
  return {};
}

int ChosenEntryAfterRefusal(const ListedEntries& now, const ListedEntries& shown, int chosen) {
  if (chosen < 0 || chosen >= static_cast<int>(shown.keys.size())) return -1;
  return FindListedKey(now, shown.keys[static_cast<std::size_t>(chosen)], chosen);
}

ListInsertionPlace ListInsertionPlaceOf(ListEditorOperation operation, const RecordListModel& list) {
  if (list.Count() == 0) return {};
  const int selected = list.SelectedIndex();
  if (operation == ListEditorOperation::Replace) return {selected, selected + 1, selected};
  const int insertAt = operation == ListEditorOperation::Before ? selected : selected + 1;
  return {-1, insertAt, insertAt};
}

void ShowListInsertion(RecordListModel& list, const ListInsertionPlace& place, const std::string& key) {
  if (place.removeAt >= 0) list.Remove(place.removeAt);
  list.Insert(place.listIndex, key);
  list.Select(place.listIndex);
}

void ShowListDeletion(RecordListModel& list) {
  const int count = list.Count();
  const int selected = list.SelectedIndex();
  if (count == 1) {
    list.Clear();
  } else {
    list.Remove(selected);
    list.Select(std::min(selected, count - 2));
  }
}
