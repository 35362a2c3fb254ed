// Between the user's pick and the press another program puts a folder or a FIFO where the list file was, or
// makes it longer than a list may be: the save is refused with a box and the list keeps the entry the user
// chose, so that once the file is back the next press changes that entry.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "tests/list_editors/every_editor_dialog.h"
#include "tests/list_editors/every_editor_dialog_fixture.h"

namespace fs = std::filesystem;

namespace {

using UnreadableAtPress = EveryEditorDialogTest;

TEST_F(UnreadableAtPress, TheListKeepsTheChosenEntryAndTheNextPressChangesIt) {
  struct Other {
    const char* what;
    std::function<void(const fs::path& at)> put;
    std::string norwegianReason, englishReason;
  };
  const Other others[] = {
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "Det er en mappe.", "It is a folder."},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "Det er ikke en vanlig fil.",
       "It is not a regular file."},
      {"100,001 lines",
       [](const fs::path& at) {
         std::ofstream(at, std::ios::binary) << std::string(kListFilePieceLimit + 1, '\n');
       },
       "Filen har for mange linjer.", "The file has too many lines."},
  };
  for (const EditorDialog& editor : kEditorDialogs) {
    if (std::string(editor.what) != "stored equations" && std::string(editor.what) != "REDOXDAT") continue;
    const auto& k = editor.keys;
    for (const int language : {kLanguageNorwegian, kLanguageEnglish}) {
      for (const Other& other : others) {
        SCOPED_TRACE(std::string(editor.what) + (language == kLanguageEnglish ? ", English, " : ", Norwegian, ") +
                     other.what);
        ASSERT_NO_FATAL_FAILURE(OpenAndPickTheThird(editor, language));
        const std::string content = ReadData(editor.file);
        const fs::path file = Home().path() / editor.file;
        fs::remove(file);
        other.put(file);

        Type(editor.keyField, k[4]);
        Click(editor.buttons.replace);
        const std::optional<std::string> box = TakeMessageBox();
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        const std::string reason = language == kLanguageEnglish ? other.englishReason : other.norwegianReason;
        EXPECT_TRUE(box && box->ends_with("\n\n" + reason)) << box.value_or("no box");
        EXPECT_EQ(ListItems(kEditorList), (EditorDialog::Lines{k[0], k[1], k[2]}));
        EXPECT_EQ(ListSelection(kEditorList), 2);

        fs::remove(file);
        WriteData(editor.file, content);
        Click(editor.buttons.replace);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_EQ(ReadData(editor.file), EditorEntries(editor, {k[0], k[1], k[4]}));
        EXPECT_EQ(ListItems(kEditorList), (EditorDialog::Lines{k[0], k[1], k[4]}));
        EXPECT_EQ(ListSelection(kEditorList), 2);
        EXPECT_TRUE(Driver().PressKey("Escape"));
        while (TakeMessageBox()) {
        }
      }
    }
  }
}

}  // namespace
