#include "chemcore/record_list_editor.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "base/paths.h"
#include "chemcore/list_changed_flag.h"
#include "chemcore/record_file_bytes.h"
#include "chemcore/record_files.h"
#include "chemcore/record_list_steps.h"

namespace fs = std::filesystem;

namespace {

// The text up to its first line break, at most `length` characters.
std::string CutField(const std::string& text, std::size_t length) {
  return text.substr(0, std::min(text.find_first_of("\r\n"), length));
}

void BlankLeadingBackslash(std::string& text) {
  if (!text.empty() && text[0] == '\\') text[0] = ' ';
}

// The entries with old entry `removeAt` dropped and `added` put in front of old entry `insertAt` (at the end
// when there is no such entry).
template <typename Entry>
std::vector<Entry> EditEntries(const std::vector<Entry>& entries, int removeAt, int insertAt, const Entry* added) {
  std::vector<Entry> result;
  bool written = false;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (added && i == insertAt) {
      result.push_back(*added);
      written = true;
    }
    if (i != removeAt) result.push_back(entries[static_cast<std::size_t>(i)]);
  }
  if (added && !written) result.push_back(*added);
  return result;
}

}  // namespace

RecordListEditorConfig InPlaceRecordFileConfig(std::string fileName, int recordLines, std::size_t keyLength,
                                               const ListEditorMessages& messages) {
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

void RecordListEditor::Load(RecordListModel& list) const {
  const std::vector<std::string> keys = config_.layout == ListFileLayout::LineList
                                            ? LoadListFile(FilePath())
                                            : LoadRecordKeys(FilePath(), config_.keyLine, config_.bufferSize);
  list.Clear();
  for (const std::string& key : keys) list.Insert(list.Count(), key);
  if (list.Count() > 0) list.Select(0);
}

std::optional<std::vector<std::string>> RecordListEditor::FindRecord(const std::string& key, int lastLine) const {
  return FindRecordByKey(FilePath(), key, config_.keyLine, lastLine, config_.bufferSize);
}

ListEditResult RecordListEditor::Apply(ListEditorOperation operation, std::vector<std::string> fields,
                                       RecordListModel& list) const {
  if (operation == ListEditorOperation::Delete) return Delete(list);
  return Insert(operation, std::move(fields), list);
}

ListEditResult RecordListEditor::Insert(ListEditorOperation operation, std::vector<std::string> fields,
                                        RecordListModel& list) const {
  const bool lineList = config_.layout == ListFileLayout::LineList;
  const std::size_t keyIndex = lineList ? 0 : static_cast<std::size_t>(std::max(config_.keyLine, 1) - 1);
  fields.resize(std::max(keyIndex + 1, lineList ? std::size_t{1} : static_cast<std::size_t>(config_.recordLines)));

  ListEditResult result;
  if (config_.backslash == BackslashPolicy::BlankInPlace && !fields[keyIndex].empty() &&
      fields[keyIndex][0] == '\\') {
    BlankLeadingBackslash(fields[keyIndex]);
    if (config_.writeBackKey) result.keyFieldText = fields[keyIndex];
  }
  if (config_.check) {
    result.message = config_.check(fields);
    if (!result.message.empty()) {
      result.outcome = ListEditOutcome::CheckFailed;
      return result;
    }
  }

  const std::string key = CutField(fields[keyIndex], config_.keyLength);
  if (ListEditResult refused = CheckListInsertion(operation, key, list, *config_.messages);
      refused.outcome != ListEditOutcome::Done) {
    refused.keyFieldText = result.keyFieldText;
    return refused;
  }

  if (config_.setsListChangedFlag) ListChangedFlag = 1;
  const std::vector<std::string> stored = StoredFields(fields);
  const ListInsertionPlace place = ListInsertionPlaceOf(operation, list);
  if (const int reason = Rewrite(place.removeAt, place.insertAt, &stored)) {
    ListEditResult failure = WriteFailure(list, reason);
    failure.keyFieldText = result.keyFieldText;
    return failure;
  }
  ShowListInsertion(list, place, key);
  return result;
}

ListEditResult RecordListEditor::Delete(RecordListModel& list) const {
  if (config_.setsListChangedFlag) ListChangedFlag = 1;
  const int selected = list.SelectedIndex();
  if (list.Count() == 0 || selected < 0) return {};
  if (const int reason = Rewrite(selected, -1, nullptr)) return WriteFailure(list, reason);
  ShowListDeletion(list);
  return {};
}

int RecordListEditor::Rewrite(int removeAt, int insertAt, const std::vector<std::string>* added) const {
  const fs::path path = FilePath();
  const ListFilePieces file = ReadListFilePieces(path, config_.bufferSize);
  // A file that is there but could not be read whole is never replaced.
  if (file.error != 0 && file.error != ENOENT) return file.error;
  const std::string_view lineEnd = FileLineEnd(file);
  std::vector<FilePart> parts;
  if (config_.layout == ListFileLayout::LineList) {
    const FilePart entry = NewLinesPart({added ? added->front() : std::string()}, lineEnd);
    parts = EditEntries(LineListParts(file), removeAt, insertAt, added ? &entry : nullptr);
  } else {
    RecordFileParts split = SplitRecordParts(file, lineEnd);
    std::vector<std::string> lines{"\\"};
    if (added) lines.insert(lines.end(), added->begin(), added->end());
    const FilePart record = NewLinesPart(lines, lineEnd);
    parts.push_back(std::move(split.leading));
    for (FilePart& part : EditEntries(split.records, removeAt, insertAt, added ? &record : nullptr))
      parts.push_back(std::move(part));
    parts.push_back(std::move(split.closing));
  }
  int reason = 0;
  if (RewriteFileAtomically(path, JoinParts(parts, lineEnd), nullptr, &reason, config_.write)) return 0;
  return reason != 0 ? reason : EIO;
}

ListEditResult RecordListEditor::WriteFailure(RecordListModel& list, int reason) const {
  Load(list);
  return {ListEditOutcome::WriteFailed,
          WriteErrorMessage(MapDataPath(config_.fileName, folder_).generic_string(), reason), std::nullopt};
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

bool ReloadIfListChanged(const RecordListEditor& editor, RecordListModel& list) {
  if (ListChangedFlag == 0) return false;
  editor.Load(list);
  ListChangedFlag = 0;
  return true;
}
