#include "reference/quick_edit_logic.h"

#include "base/atomic_file.h"
#include "base/paths.h"
#include "chemcore/record_files.h"

namespace {

std::filesystem::path ListPath(const std::filesystem::path& folder, const char* file) {
  const auto mapped = MapDataPath(PhraseListName(file), folder);
  return folder.empty() ? mapped : folder / mapped;
}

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

std::vector<std::string> ReadPhraseList(const std::filesystem::path& folder, const char* file) {
  return ReadListFileLines(ListPath(folder, file)).value_or(std::vector<std::string>{});
}

bool WritePhraseList(const std::filesystem::path& folder, const char* file, const std::vector<std::string>& phrases) {
  std::string text;
  for (const std::string& phrase : phrases) text += phrase + "\n";
  return RewriteFileAtomically(ListPath(folder, file), text, nullptr);
}
