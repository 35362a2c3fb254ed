// The quick-edit phrase lists: one phrase per line in "DATS\datfiles\fastedit\", a category per list (the
// data-sheet section its phrases go to), the text composed of the selected phrases.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "chemcore/list_file_entries.h"
#include "chemcore/list_file_rewrite.h"

struct QuickEditCategoryFile {
  int radioId;
  int category;
  const char* file;
};
// In the order the window looks for the checked radio button.
inline constexpr QuickEditCategoryFile kQuickEditCategories[] = {
    {10092, 1, "rsetn.dat"},  {10093, 2, "ssetn.dat"},   {10094, 0, "fare.dat"},
    {10064, 3, "hfare.dat"},  {10095, 7, "lagring.dat"}, {10096, 8, "destruer.dat"},
    {10099, 5, "fhjelp.dat"}, {10063, 4, "bfare.dat"},   {10100, 6, "ftiltak.dat"},
};
inline constexpr std::size_t kQuickEditTextMax = 3997;

// "DATS\datfiles\fastedit\" + file.
std::string PhraseListName(const char* file);

struct ComposedPhrases {
  std::string text;
  bool overflow = false;  // a phrase was left out
};
// The selected phrases in list order, joined without separator; a phrase that would pass 3997 characters
// is left out, later shorter ones are still added.
ComposedPhrases ComposePhrases(const std::vector<std::string>& selected);

// The outcome of an edit of a phrase list: the phrases to show (the file as it is now), those to show selected
// and the message to show, empty when the edit was made. An edit that was made leaves none selected; one that
// was not keeps the phrases the user chose selected where the list still holds them, so that the next press
// acts on them.
struct PhraseListEdit {
  std::vector<std::string> phrases;
  std::vector<int> selected;
  std::string message;
};

// One phrase list on the shared list editing: an edit changes the phrases the list read, found by their bytes
// under the file lock, keeps every other line byte for byte, and writes nothing when it has nothing to do or
// when the file could not be read whole.
class PhraseListFile {
 public:
  // `folder` is where the program's relative file names start (the working folder when empty); `write` is a
  // seam for tests.
  PhraseListFile(std::filesystem::path folder, const char* file, WriteFunction write = nullptr);
  std::filesystem::path FilePath() const;
  // The box for phrase `index` when it is a line longer than the reader takes whole (CutListLineMessage), else
  // empty.
  std::string CutLineMessage(int index) const;

  // The phrases, one a line (none when the file counts as absent); the edits that follow change these.
  std::vector<std::string> Load();
  // Deletes the phrases at `selected`; nothing at all when none is selected.
  PhraseListEdit Delete(const std::vector<int>& selected);
  // Puts `phrase` before or after the one selected phrase, or first in an empty list; an empty phrase is refused.
  PhraseListEdit Add(const std::vector<int>& selected, bool after, const std::string& phrase);

 private:
  ListedEntries Read() const;
  // `chosen`: the phrases the user selected for the edit.
  PhraseListEdit Rewrite(const ListFileEdit& edit, const std::vector<int>& chosen);
  // An edit that was not made: `now` shown, the chosen phrases found in it.
  PhraseListEdit Refused(ListedEntries now, const std::vector<int>& chosen, std::string message);

  std::filesystem::path folder_;
  std::string name_;
  WriteFunction write_;
  ListedEntries shown_;
};
