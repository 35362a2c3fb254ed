// What the presses after a refused one do, in every list and record editor: the other program deleted,
// renamed or changed the entry the user chose, or the save failed; each press after that changes the entry
// the user chose or is refused, so that the file holds exactly what both programs saved. No press lands on
// another entry.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/list_editors/every_editor_dialog.h"
#include "tests/list_editors/every_editor_dialog_fixture.h"
#include "tests/support/without_permission_override.h"

namespace {

using Lines = EditorDialog::Lines;
using Editor = EditorDialog;
using Keys = EditorDialog::Keys;

constexpr int kList = kEditorList;
constexpr char kFolder[] = "dats/datfiles/atomdata";

std::string EntryGoneMessage(const Editor& editor) {
  if (editor.language == kLanguageEnglish)
    return "FILE CHANGED\n\nThe file was changed elsewhere:\n" + std::string(editor.file) +
           "\n\nThe entry is no longer there. Nothing was written;\nthe list has been read again.";
  return "FILEN ER ENDRET\n\nFilen ble endret et annet sted:\n" + std::string(editor.file) +
         "\n\nOppf\xF8ringen finnes ikke lenger. Ingenting ble skrevet;\nlisten er lest p\xE5 nytt.";
}

std::string EntryChangedMessage(const Editor& editor) {
  if (editor.language == kLanguageEnglish)
    return "FILE CHANGED\n\nThe file was changed elsewhere:\n" + std::string(editor.file) +
           "\n\nAnother program changed the entry. Nothing was written;\nthe list and the entry have been read "
           "again.";
  return "FILEN ER ENDRET\n\nFilen ble endret et annet sted:\n" + std::string(editor.file) +
         "\n\nEt annet program har endret oppf\xF8ringen. Ingenting ble skrevet;\nlisten og oppf\xF8ringen er lest "
         "p\xE5 nytt.";
}

std::string SelectionMessage(const Editor& editor) {
  return editor.language == kLanguageEnglish ? "MISSING HIGHLIGHT" : "LISTETILF\xD8RINGSFEIL";
}

enum class Press { Replace, Delete, Add };

class PressAfterRefusal : public EveryEditorDialogTest {
 protected:
  void OpenAndPickTheThird(const Editor& editor) {
    EveryEditorDialogTest::OpenAndPickTheThird(editor, editor.language);
  }

  // The press with its typing: Replace renames the entry to the fifth key, Add stores the sixth after it.
  void PressOnce(const Editor& editor, Press press) {
    if (press == Press::Replace) {
      Type(editor.keyField, editor.keys[4]);
      Click(editor.buttons.replace);
    } else if (press == Press::Delete) {
      Click(editor.buttons.remove);
    } else {
      Type(editor.keyField, editor.keys[5]);
      Click(editor.buttons.after);
    }
  }

  // The first box's heading, then no further box.
  std::optional<std::string> TakeHeading() {
    const auto box = TakeMessageBox();
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    if (!box) return std::nullopt;
    return box->substr(0, box->find('\n'));
  }

  void Close() {
    EXPECT_TRUE(Driver().PressKey("Escape"));
    while (TakeMessageBox()) {
    }
  }
};

const char* PressName(Press press) {
  return press == Press::Replace ? "Replace" : press == Press::Delete ? "Delete" : "Add";
}

// The other program deletes the entry the user picked, renames it, or changes another of its lines; then the
// user presses twice.
TEST_F(PressAfterRefusal, EachPressChangesTheChosenEntryOrIsRefusedInEveryEditor) {
  enum class Other { Deletes, Renames, Changes };
  for (const Editor& editor : kEditorDialogs) {
    const Keys& k = editor.keys;
    for (const Other other : {Other::Deletes, Other::Renames, Other::Changes}) {
      for (const Press press : {Press::Replace, Press::Delete, Press::Add}) {
        const char* otherName = other == Other::Deletes ? "deletes" : other == Other::Renames ? "renames" : "changes";
        SCOPED_TRACE(std::string(editor.what) + ": the other program " + otherName + " it, then " + PressName(press));
        ASSERT_NO_FATAL_FAILURE(OpenAndPickTheThird(editor));
        // A line list's entry is its key: changing it renames it.
        const bool changes = other == Other::Changes && !editor.record.empty();
        const std::string saved = other == Other::Deletes ? EditorEntries(editor, {k[0], k[1]})
                                  : changes               ? EditorEntries(editor, {k[0], k[1], k[2]}, k[2])
                                                          : EditorEntries(editor, {k[0], k[1], k[3]});
        WriteData(editor.file, saved);

        PressOnce(editor, press);
        if (!changes) {
          EXPECT_EQ(TakeMessageBox(), EntryGoneMessage(editor));
          EXPECT_EQ(ListSelection(kList), -1);
          PressOnce(editor, press);
          EXPECT_EQ(TakeHeading(), SelectionMessage(editor));
          EXPECT_EQ(ReadData(editor.file), saved);
        } else if (press == Press::Add) {
          // The entry the new one goes after is found by its key.
          EXPECT_EQ(TakeMessageBox(), std::nullopt);
          PressOnce(editor, press);
          EXPECT_EQ(TakeHeading(), editor.language == kLanguageEnglish ? "DUPLICATION WARNING" : "DUPLIKASJONSADVARSEL");
          EXPECT_EQ(ListItems(kList), (Lines{k[0], k[1], k[2], k[5]}));
          EXPECT_TRUE(ReadData(editor.file).starts_with(saved)) << ReadData(editor.file);
        } else {
          // The entry is shown afresh: Replace without typing stores it as the other program saved it.
          EXPECT_EQ(TakeMessageBox(), EntryChangedMessage(editor));
          EXPECT_EQ(ListSelection(kList), 2);
          EXPECT_EQ(Text(editor.keyField), k[2]);
          Click(press == Press::Replace ? editor.buttons.replace : editor.buttons.remove);
          EXPECT_EQ(TakeMessageBox(), std::nullopt);
          EXPECT_EQ(ReadData(editor.file), press == Press::Replace ? saved : EditorEntries(editor, {k[0], k[1]}));
        }
        Close();
      }
    }
  }
}

// A save refused by a write-protected folder; the folder writable again, the next press changes the entry the
// user chose.
TEST_F(PressAfterRefusal, TheNextPressAfterAWriteFailureChangesTheChosenEntryInEveryEditor) {
  ASSERT_TRUE(Driver().Call(&DropPermissionOverrideOfThisThread));
  const std::string folder = (Home().path() / kFolder).string();
  for (const Editor& editor : kEditorDialogs) {
    const Keys& k = editor.keys;
    for (const Press press : {Press::Replace, Press::Delete, Press::Add}) {
      SCOPED_TRACE(std::string(editor.what) + ": " + PressName(press));
      ASSERT_NO_FATAL_FAILURE(OpenAndPickTheThird(editor));
      const std::string before = ReadData(editor.file);
      ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
      PressOnce(editor, press);
      const auto box = TakeMessageBox();
      EXPECT_TRUE(box && (box->starts_with("SKRIVEFEIL") || box->starts_with("WRITE ERROR"))) << box.value_or("");
      EXPECT_EQ(ReadData(editor.file), before);
      EXPECT_EQ(ListSelection(kList), 2);
      ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
      const EditorButtons& b = editor.buttons;
      Click(press == Press::Replace ? b.replace : press == Press::Delete ? b.remove : b.after);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      const Lines keys = press == Press::Replace  ? Lines{k[0], k[1], k[4]}
                         : press == Press::Delete ? Lines{k[0], k[1]}
                                                  : Lines{k[0], k[1], k[2], k[5]};
      EXPECT_EQ(ListItems(kList), keys);
      Close();
    }
  }
}

}  // namespace
