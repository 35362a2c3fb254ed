// Every list and record editor dialog, as a test drives it: how to open it, its file, its key field, its
// buttons, a record of its layout and the keys a test stores.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "tests/support/dialog_fixture.h"

struct EditorButtons {
  int before, after, replace, remove;
};
inline constexpr EditorButtons kRecordButtons{10173, 10174, 10179, 10144};
inline constexpr EditorButtons kEquationButtons{10146, 10149, 10179, 10145};

inline constexpr int kEditorList = 10120;

struct EditorDialog {
  using Lines = std::vector<std::string>;
  // The keys of a test: the file holds the first three, the user picks the third; the other program renames it
  // to the fourth; the user's Replace renames it to the fifth, the user's Add stores the sixth.
  using Keys = std::array<std::string, 6>;

  const char* what;
  RunFunction run;
  const char* file;
  int keyField;
  Lines record;     // lines 1, 2, ... with "KEY" where the key stands; none for a line list
  int changedLine;  // a line without the key that the other program changes
  std::string changedText = "Endret";
  EditorButtons buttons = kRecordButtons;
  int spectrumKind = 4;
  int language = kLanguageNorwegian;
  Keys keys = {"Na", "Mg", "Ca", "Cd", "Co", "Fe"};
};

extern const std::vector<EditorDialog> kEditorDialogs;

// The editor's file in `language`: a Norwegian file "no..." has its English twin "en...".
std::string EditorFile(const EditorDialog& editor, int language);

// The entries `keys` in the editor's layout; record `changed` holds the changed text on the editor's changed line.
std::string EditorEntries(const EditorDialog& editor, const EditorDialog::Lines& keys, const std::string& changed = {});
