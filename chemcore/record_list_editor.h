// The list editing shared by the list and record editors: Before, After and Replace store the entry built from
// the dialog's fields next to or in place of the selected one, Delete removes the selected one. The file is
// rewritten whole, in one atomic step, every entry the operation did not change written back byte for byte as
// it stands in the file, and the list follows it. The selected entry is the one whose bytes the list read:
// when another program changed the file meanwhile it is found by them, and when it is gone or changed nothing
// is written and the list is read again. After any edit that was not made the list shows the file with the
// entry chosen selected when the file still lists its key, and none selected otherwise (a file that could not
// be read leaves the list as it was), so that the next press changes the entry the user chose or is refused.
// Each editor configures the one mechanism.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "chemcore/list_file_entries.h"
#include "chemcore/list_file_rewrite.h"
#include "chemcore/record_files.h"
#include "chemcore/record_list_messages.h"
#include "chemcore/record_list_model.h"

enum class ListEditorOperation { Before, After, Replace, Delete };

// How a stored field that begins with '\' (which would end a record) is written.
enum class BackslashPolicy { Keep, BlankInPlace };

struct RecordListEditorConfig {
  std::string fileName;  // as the program names it, "dats\\datfiles\\atomdata\\x.dat"
  ListFileLayout layout = ListFileLayout::LineList;
  int keyLine = 1;      // record files: the line shown in the list
  int recordLines = 1;  // record files: lines after each separator
  std::size_t keyLength = 251;
  std::size_t bufferSize = kListFileBufferSize;  // record files: the reading buffer (a longer line is read as pieces)
  // Record files: the longest text stored on line i + 1; lines not given are cut at keyLength. 0 marks a line
  // the dialog has no field for: a new record has it empty, Replace keeps what the replaced record holds there.
  std::vector<std::size_t> storedLengths;
  BackslashPolicy backslash = BackslashPolicy::Keep;
  bool writeBackKey = false;  // the key field shows the key with its backslash replaced
  bool setsListChangedFlag = true;
  bool lastDeletionLeavesEmptyEntry = false;  // Delete of the only entry stores an empty one in its place
  const ListEditorMessages* messages = &kEquationListMessages;
  // The editor's own check before the selection check: the message to show, or empty when the fields may be
  // stored. Receives the fields after the backslash policy.
  std::function<std::string(const std::vector<std::string>& fields)> check;
  WriteFunction write = nullptr;  // seam for tests, passed to RewriteFileAtomically
};

// A record file keyed on line 1 whose stored fields get a blank for a leading '\' (the key field shows it too),
// and whose edits leave ListChangedFlag alone; the other settings keep their defaults.
RecordListEditorConfig InPlaceRecordFileConfig(std::string fileName, int recordLines, std::size_t keyLength,
                                               const ListEditorMessages& messages);

// ChangedElsewhere: the entry the edit was to change is gone; EntryChanged: another program changed it, and the
// dialog shows it afresh (its list has it selected).
enum class ListEditOutcome { Done, CheckFailed, SelectionMissing, Duplicate, WriteFailed, ChangedElsewhere, EntryChanged };

struct ListEditResult {
  ListEditOutcome outcome = ListEditOutcome::Done;
  std::string message;                      // message-box text; empty when there is nothing to show
  std::optional<std::string> keyFieldText;  // new text for the key field
};

class RecordListEditor {
 public:
  // `folder` is where the program's relative file names start (the working folder when empty).
  explicit RecordListEditor(RecordListEditorConfig config, std::filesystem::path folder = {});

  std::filesystem::path FilePath() const;

  // The file's path relative to the working folder, as messages name it.
  std::string ShownFileName() const;

  // Fills the list from the file and selects the first entry when there is one. The edits that follow change
  // the entries this read found. Returns why the file could not be read (ListFilePieces::error), 0 when it was.
  int Load(RecordListModel& list) const;

  // `fields`: the key for a line list; lines 1, 2, ... of the new record for a record file. Delete ignores them.
  // Replace over an entry with a line read in pieces is refused, before any other check, with CutLineMessage:
  // the lines a record keeps would be taken shifted, a line list's line would be written in part.
  ListEditResult Apply(ListEditorOperation operation, std::vector<std::string> fields, RecordListModel& list) const;

  // Lines 0..lastLine of the first record whose key line equals `key` exactly.
  std::optional<std::vector<std::string>> FindRecord(const std::string& key, int lastLine) const;

  // The user's pick: lines 0..lastLine of the record of the list's selected entry, found by its key in the file
  // as it is now; none when no entry is selected. When another program deleted or renamed it meanwhile, the
  // list is read again with the entry `shownKey` selected (the record the dialog's fields still show; none
  // when it is empty or the file has no such entry, so that no edit takes the fields for another entry's)
  // and `message` says so. A record with a line the reader took in pieces (FoundRecord::cutLine) comes with
  // `cutLineMessage` (CutRecordLineMessage), so that an editor says it and stores nothing from it.
  struct Picked {
    std::optional<std::vector<std::string>> lines;
    std::string message;
    std::string cutLineMessage;
  };
  Picked Pick(RecordListModel& list, int lastLine, const std::string& shownKey) const;

  // Record files: the lines (1 = the first) the dialog has no field for.
  std::vector<int> LinesWithoutField() const;

  // The box for listed entry `index` when a line of it was read in pieces (CutRecordLineMessage,
  // CutListLineMessage), else empty: no save may be made from it or over it, Delete removes it whole.
  std::string CutLineMessage(int index) const;

 private:
  ListEditResult Insert(ListEditorOperation operation, std::vector<std::string> fields, RecordListModel& list) const;
  // The checked fields stored next to or in place of the selected entry.
  ListEditResult Store(ListEditorOperation operation, const std::vector<std::string>& fields, const std::string& key,
                       RecordListModel& list) const;
  ListEditResult Delete(RecordListModel& list) const;
  // The edit of the file, the list following it; the message when it was not made.
  ListEditResult Rewrite(const ListFileEdit& edit, RecordListModel& list) const;
  ListedEntries Read() const;
  void Show(ListedEntries entries, RecordListModel& list, int selected) const;
  // After an edit that was not made: the entries with shown entry `chosen` selected when they list its key.
  void ShowRefused(ListedEntries entries, RecordListModel& list, int chosen) const;
  ListFileShape Shape() const;
  std::vector<std::string> StoredFields(const std::vector<std::string>& fields) const;

  RecordListEditorConfig config_;
  std::filesystem::path folder_;
  mutable ListedEntries shown_;  // what the list shows, as last read or written
};

// On activation of a dialog that shows a list another dialog edits: when ListChangedFlag is set, reloads the
// list (first entry selected) and clears the flag. What Load returned when it reloaded, none when it did not.
std::optional<int> ReloadIfListChanged(const RecordListEditor& editor, RecordListModel& list);
