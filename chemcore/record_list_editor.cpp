/*
 * Carries out list edits on a line list or a record file. Apply checks and shapes the dialog's
 * fields, Store and Delete turn the choice into a ListFileEdit, and Rewrite hands that edit to
 * RewriteListFile together with shown_, then makes the list follow the result. shown_ is the state
 * all of these share, the entries as last read or written: Load, Pick and each rewrite replace it
 * through Show, and edits name the chosen entry by it. ListChangedFlag tells other dialogs showing
 * the same list to reload it.
 */
#include "chemcore/record_list_editor.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "base/paths.h"
#include "chemcore/cut_record_line_message.h"
#include "chemcore/list_changed_flag.h"
#include "chemcore/list_read_limit_messages.h"
#include "chemcore/record_file_bytes.h"
#include "chemcore/record_files.h"
#include "chemcore/record_list_steps.h"

namespace fs = std::filesystem;

namespace {

// The text up to its first line break, at most `length` characters.
std::string CutField(const std::string& text, std::size_t length) {
  // find_first_of gives npos when there is no break, so then only `length` limits: "abc\r\ndef"
  // with length 10 gives "abc", and "abcdef" with length 4 gives "abcd".
  return text.substr(0, std::min(text.find_first_of("\r\n"), length));
}

void BlankLeadingBackslash(std::string& text) {
  // A leading backslash would read as a separator and end the record, so it becomes a blank.
  if (!text.empty() && text[0] == '\\') text[0] = ' ';
}

// Why the rewrite was not made, with the box to show; Done when it was made.
ListEditResult RefusalOf(const ListFileRewrite& rewrite, const std::string& name, const ListEditorMessages& messages) {
  // Tested in this order: a failed write is reported before any finding about the entry, and a
  // duplicate key only when no earlier reason holds.
  if (rewrite.limitPassed) return {ListEditOutcome::WriteFailed, ListWriteLimitMessage(name, rewrite.error), {}};
  if (rewrite.error != 0) return {ListEditOutcome::WriteFailed, WriteErrorMessage(name, rewrite.error), {}};
  if (rewrite.entryGone) return {ListEditOutcome::ChangedElsewhere, ChangedElsewhereMessage(name), {}};
  if (rewrite.entryChanged) return {ListEditOutcome::EntryChanged, EntryChangedElsewhereMessage(name), {}};
  // Another program stored the key since the list was read.
  if (rewrite.duplicate >= 0) return {ListEditOutcome::Duplicate, DuplicateMessage(messages), {}};
  return {};
}

}  // namespace

RecordListEditorConfig InPlaceRecordFileConfig(std::string fileName, int recordLines, std::size_t keyLength,
                                               const ListEditorMessages& messages) {
  // storedLengths and check keep their defaults, so every stored line is cut at keyLength and no
  // editor check runs.
  RecordListEditorConfig config;
  config.fileName = std::move(fileName);
  config.layout = ListFileLayout::RecordFile;
  config.keyLine = 1;
  config.recordLines = recordLines;
  config.keyLength = keyLength;
  config.backslash = BackslashPolicy::BlankInPlace;
  config.writeBackKey = true;
  config.setsListChangedFlag = false;
  config.messages = &messages;
  return config;
}

RecordListEditor::RecordListEditor(RecordListEditorConfig config, fs::path folder)
    : config_(std::move(config)), folder_(std::move(folder)) {}

fs::path RecordListEditor::FilePath() const { return folder_ / MapDataPath(config_.fileName, folder_); }

ListFileShape RecordListEditor::Shape() const {
  // Line lists always read with kListFileBufferSize; a configured bufferSize only affects record
  // files.
  return {config_.layout, config_.keyLine,
          config_.layout == ListFileLayout::LineList ? kListFileBufferSize : config_.bufferSize};
}

ListedEntries RecordListEditor::Read() const {
  return ListedEntriesOf(ReadListFilePieces(FilePath(), Shape().bufferSize), Shape());
}

std::string RecordListEditor::ShownFileName() const { return MapDataPath(config_.fileName, folder_).generic_string(); }

int RecordListEditor::Load(RecordListModel& list) const {
  ListFilePieces file = ReadListFilePieces(FilePath(), Shape().bufferSize);
  // The error is kept before the pieces are dropped; the list is filled even when the read failed.
  const int error = file.error;
  ListedEntries entries = ListedEntriesOf(file, Shape());
  file = {};  // the pieces go before the list is filled: a file at the size cap is held twice at most
  Show(std::move(entries), list, 0);
  return error;
}

void RecordListEditor::Show(ListedEntries entries, RecordListModel& list, int selected) const {
  shown_ = std::move(entries);
  list.Clear();
  for (const std::string& key : shown_.keys) list.Insert(list.Count(), key);
  // A selection past the end is clamped to the last entry; a negative one, or an empty list, makes
  // no Select call.
  if (selected >= 0 && list.Count() > 0) list.Select(std::min(selected, list.Count() - 1));
}

void RecordListEditor::ShowRefused(ListedEntries entries, RecordListModel& list, int chosen) const {
  // The chosen entry is looked up against shown_ before Show replaces it, since only the old
  // shown_ names what the user chose.
  const int selected = ChosenEntryAfterRefusal(entries, shown_, chosen);
  Show(std::move(entries), list, selected);
}

std::optional<std::vector<std::string>> RecordListEditor::FindRecord(const std::string& key, int lastLine) const {
  return FindRecordByKey(FilePath(), key, config_.keyLine, lastLine, config_.bufferSize);
}

RecordListEditor::Picked RecordListEditor::Pick(RecordListModel& list, int lastLine,
                                                const std::string& shownKey) const {
  const int selected = list.SelectedIndex();
  // No selection gives an empty Picked, with no lines and no message.
  if (selected < 0) return {};
  const std::string key = list.Text(selected);
  Picked picked;
  if (auto found = FindRecordAsRead(FilePath(), key, config_.keyLine, lastLine, config_.bufferSize)) {
    // The longest line that arrives whole is bufferSize - 2 characters, 252 with the default 254.
    if (found->cutLine) picked.cutLineMessage = CutRecordLineMessage(key, *found->cutLine, config_.bufferSize - 2);
    picked.lines = std::move(found->lines);
    return picked;
  }
  // The record is gone or renamed: the list is read again, selecting only the entry the dialog's
  // fields show, and none when shownKey is empty or no longer listed.
  const ListedEntries now = Read();
  const auto shown = shownKey.empty() ? now.keys.end() : std::ranges::find(now.keys, shownKey);
  Show(now, list, shown == now.keys.end() ? -1 : static_cast<int>(shown - now.keys.begin()));
  picked.message = PickedEntryGoneMessage(ShownFileName());
  return picked;
}

ListEditResult RecordListEditor::Apply(ListEditorOperation operation, std::vector<std::string> fields,
                                       RecordListModel& list) const {
  if (operation == ListEditorOperation::Delete) return Delete(list);
  return Insert(operation, std::move(fields), list);
}

ListEditResult RecordListEditor::Insert(ListEditorOperation operation, std::vector<std::string> fields,
                                        RecordListModel& list) const {
  // Replace over an entry read in pieces: what it keeps would be taken shifted, or it would write a piece.
  if (operation == ListEditorOperation::Replace) {
    if (std::string refusal = CutLineMessage(list.SelectedIndex()); !refusal.empty())
      return {ListEditOutcome::CheckFailed, std::move(refusal), std::nullopt};
  }
  const bool lineList = config_.layout == ListFileLayout::LineList;
  // The key's index among the fields: 0 for a line list, keyLine - 1 for a record file, with a
  // keyLine below 1 taken as 1.
  const std::size_t keyIndex = lineList ? 0 : static_cast<std::size_t>(std::max(config_.keyLine, 1) - 1);
  // Pads missing fields with empty ones and keeps extra ones: keyLine 2 and recordLines 5 turn
  // three fields into five.
  fields.resize(std::max(keyIndex + 1, lineList ? std::size_t{1} : static_cast<std::size_t>(config_.recordLines)));

  ListEditResult result;
  if (config_.backslash == BackslashPolicy::BlankInPlace && !fields[keyIndex].empty() &&
      fields[keyIndex][0] == '\\') {
    BlankLeadingBackslash(fields[keyIndex]);
    // The blanked key is handed back even when a later step refuses the edit, since each result
    // copies it.
    if (config_.writeBackKey) result.keyFieldText = fields[keyIndex];
  }
  if (config_.check) {
    // The editor's check sees the fields after the backslash blank, before they are cut to their
    // stored lengths.
    result.message = config_.check(fields);
    if (!result.message.empty()) {
      result.outcome = ListEditOutcome::CheckFailed;
      return result;
    }
  }

  // The key used for the duplicate and selection checks is the key field up to its first line
  // break, at most keyLength characters.
  const std::string key = CutField(fields[keyIndex], config_.keyLength);
  if (ListEditResult refused = CheckListInsertion(operation, key, list, *config_.messages);
      refused.outcome != ListEditOutcome::Done) {
    refused.keyFieldText = result.keyFieldText;
    return refused;
  }
  ListEditResult written = Store(operation, fields, key, list);
  written.keyFieldText = result.keyFieldText;
  return written;
}

ListEditResult RecordListEditor::Store(ListEditorOperation operation, const std::vector<std::string>& fields,
                                       const std::string& key, RecordListModel& list) const {
  // Set before the rewrite, so other dialogs reload even when the write is refused.
  if (config_.setsListChangedFlag) ListChangedFlag = 1;
  const ListInsertionPlace place = ListInsertionPlaceOf(operation, list);
  ListFileEdit edit;
  edit.added = StoredFields(fields);
  edit.uniqueKey = key;
  if (list.Count() > 0) {
    // afterAnchor is false only for Before; Replace also marks the selected entry removed, and the
    // lines with no dialog field are kept from it.
    edit.anchor = list.SelectedIndex();
    edit.afterAnchor = operation != ListEditorOperation::Before;
    if (place.removeAt >= 0) {
      edit.removed.push_back(place.removeAt);
      edit.keptLines = LinesWithoutField();
    }
  }
  return Rewrite(edit, list);
}

ListEditResult RecordListEditor::Delete(RecordListModel& list) const {
  if (config_.setsListChangedFlag) ListChangedFlag = 1;
  const int selected = list.SelectedIndex();
  // An empty list has nothing to delete: Done with nothing written, though the flag is already
  // set.
  if (list.Count() == 0) return {};
  if (selected < 0) return {ListEditOutcome::SelectionMissing, SelectionMessage(*config_.messages), std::nullopt};
  if (config_.lastDeletionLeavesEmptyEntry && list.Count() == 1) {
    // The empty record keeps the lines without a field: not from a record read shifted.
    if (std::string refusal = CutLineMessage(selected); !refusal.empty())
      return {ListEditOutcome::CheckFailed, std::move(refusal), std::nullopt};
    // An empty record of recordLines lines (one line for a line list) replaces the only entry; it
    // bypasses the editor's check and the duplicate check.
    const std::size_t lines = config_.layout == ListFileLayout::LineList ? 1 : std::size_t(config_.recordLines);
    return Store(ListEditorOperation::Replace, std::vector<std::string>(lines), "", list);
  }
  ListFileEdit edit;
  edit.removed.push_back(selected);
  return Rewrite(edit, list);
}

ListEditResult RecordListEditor::Rewrite(const ListFileEdit& edit, RecordListModel& list) const {
  const std::string name = ShownFileName();
  const ListFileRewrite rewrite = RewriteListFile(FilePath(), Shape(), shown_, edit, config_.write);
  if (ListEditResult refused = RefusalOf(rewrite, name, *config_.messages); refused.outcome != ListEditOutcome::Done) {
    // The entry the user chose: the one replaced or deleted, or the one the new entry goes next to. A file that
    // could not be read tells nothing new: the list stays as it was read.
    if (!rewrite.unread) ShowRefused(rewrite.entries, list, edit.removed.empty() ? edit.anchor : edit.removed.front());
    return refused;
  }
  // Made, but the file had also changed elsewhere: the list is refilled from the written entries,
  // with the new position selected.
  if (rewrite.changedElsewhere) {
    Show(rewrite.entries, list, rewrite.position);
    return {};
  }
  shown_ = rewrite.entries;
  if (edit.added.empty()) {
    ShowListDeletion(list);
  } else {
    // The place names the removed entry (-1 for none) and the position the rewrite gave the new
    // entry, whose key comes from the written entries.
    const ListInsertionPlace place{edit.removed.empty() ? -1 : edit.removed.front(), 0, rewrite.position};
    ShowListInsertion(list, place, rewrite.entries.keys[static_cast<std::size_t>(rewrite.position)]);
  }
  return {};
}

std::vector<std::string> RecordListEditor::StoredFields(const std::vector<std::string>& fields) const {
  std::vector<std::string> stored;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t length = i < config_.storedLengths.size() ? config_.storedLengths[i] : config_.keyLength;
    stored.push_back(CutField(fields[i], length));
    if (config_.backslash == BackslashPolicy::BlankInPlace) BlankLeadingBackslash(stored.back());
  }
  return stored;
}

std::string RecordListEditor::CutLineMessage(int index) const {
  if (index < 0 || index >= static_cast<int>(shown_.keys.size())) return {};
  // A piece holds at most bufferSize - 1 characters, one of them the line feed, so bufferSize - 2
  // is the longest line that arrives whole.
  const std::size_t longestWholeLine = Shape().bufferSize - 2;
  if (config_.layout == ListFileLayout::LineList) {
    if (!IsCutListedLine(shown_, index, Shape().bufferSize)) return {};
    return CutListLineMessage(ShownFileName(), index + 1, longestWholeLine);
  }
  const auto at = static_cast<std::size_t>(index);
  const ListFilePieces record = SplitListFilePieces(shown_.bytes[at], config_.bufferSize);
  const std::optional<int> line = FirstCutRecordLine(record, 0, config_.recordLines);
  return line ? CutRecordLineMessage(shown_.keys[at], *line, longestWholeLine) : std::string();
}

std::vector<int> RecordListEditor::LinesWithoutField() const {
  std::vector<int> lines;
  for (std::size_t i = 0; i < config_.storedLengths.size(); ++i)
    if (config_.storedLengths[i] == 0) lines.push_back(static_cast<int>(i) + 1);
  return lines;
}

std::optional<int> ReloadIfListChanged(const RecordListEditor& editor, RecordListModel& list) {
  if (ListChangedFlag == 0) return std::nullopt;
  const int error = editor.Load(list);
  // Cleared after the reload whatever Load returned, so a failed read is not retried on the next
  // activation.
  ListChangedFlag = 0;
  return error;
}
