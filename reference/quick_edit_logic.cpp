#include "reference/quick_edit_logic.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/cp1252_literal.h"
#include "base/paths.h"
#include "chemcore/cut_record_line_message.h"
#include "chemcore/list_file_rewrite.h"
#include "chemcore/record_files.h"
#include "chemcore/record_list_messages.h"
#include "chemcore/record_list_steps.h"

namespace {

std::filesystem::path ListPath(const std::filesystem::path& folder, const std::string& name) {
  const auto mapped = MapDataPath(name, folder);
  return folder.empty() ? mapped : folder / mapped;
}

const char* const kNoSelection = "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!"_cp;
const char* const kWriteError = "SKRIVEFEIL\n\nFilen kunne ikke skrives:\n";
constexpr std::size_t kPhraseMax = 251;

}  // namespace

std::string PhraseListName(const char* file) { return std::string("DATS\\datfiles\\fastedit\\") + file; }

ComposedPhrases ComposePhrases(const std::vector<std::string>& selected) {
  ComposedPhrases composed;
  for (const std::string& phrase : selected) {
    if (composed.text.size() + phrase.size() > kQuickEditTextMax) {
      composed.overflow = true;
    } else {
      composed.text += phrase;
    }
  }
  return composed;
}

std::string PhraseListFile::CutLineMessage(int index) const {
  if (!IsCutListedLine(shown_, index, kListFileBufferSize)) return {};
  return CutListLineMessage(MapDataPath(name_, folder_).generic_string(), index + 1, kListFileBufferSize - 2,
                            kLanguageNorwegian);
}

PhraseListFile::PhraseListFile(std::filesystem::path folder, const char* file, WriteFunction write)
    : folder_(std::move(folder)), name_(PhraseListName(file)), write_(write) {}

std::filesystem::path PhraseListFile::FilePath() const { return ListPath(folder_, name_); }

ListedEntries PhraseListFile::Read() const { return ListedEntriesOf(ReadListFilePieces(FilePath()), {}); }

std::vector<std::string> PhraseListFile::Load() {
  shown_ = Read();
  return shown_.keys;
}

PhraseListEdit PhraseListFile::Delete(const std::vector<int>& selected) {
  if (selected.empty()) return {shown_.keys, {}, {}};
  ListFileEdit edit;
  edit.removed = selected;
  return Rewrite(edit, selected);
}

PhraseListEdit PhraseListFile::Add(const std::vector<int>& selected, bool after, const std::string& phrase) {
  if (selected.size() != 1 && !shown_.keys.empty()) return {shown_.keys, selected, kNoSelection};
  ListFileEdit edit;
  edit.added = {phrase.substr(0, std::min(phrase.find_first_of("\r\n"), kPhraseMax))};
  if (ShowsNothing1252(edit.added.front())) return {shown_.keys, selected, EmptyKeyMessage(kLanguageNorwegian)};
  if (!selected.empty()) {
    edit.anchor = selected.front();
    edit.afterAnchor = after;
  }
  return Rewrite(edit, selected);
}

PhraseListEdit PhraseListFile::Rewrite(const ListFileEdit& edit, const std::vector<int>& chosen) {
  const std::string name = MapDataPath(name_, folder_).generic_string();
  const ListFileRewrite rewrite = RewriteListFile(FilePath(), {}, shown_, edit, write_);
  // The window speaks Norwegian only.
  if (rewrite.error != 0) {
    // A file that could not be read tells nothing new: the list stays as it was read.
    ListedEntries now = rewrite.unread ? shown_ : Read();
    return Refused(std::move(now), chosen, WithFileErrorReason(kWriteError + name, rewrite.error, kLanguageNorwegian));
  }
  if (rewrite.entryGone) return Refused(rewrite.entries, chosen, ChangedElsewhereMessage(name, kLanguageNorwegian));
  shown_ = rewrite.entries;
  return {shown_.keys, {}, {}};
}

PhraseListEdit PhraseListFile::Refused(ListedEntries now, const std::vector<int>& chosen, std::string message) {
  std::vector<int> selected;
  for (const int index : chosen)
    if (const int found = ChosenEntryAfterRefusal(now, shown_, index); found >= 0) selected.push_back(found);
  shown_ = std::move(now);
  return {shown_.keys, std::move(selected), std::move(message)};
}
