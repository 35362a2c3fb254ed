// A list or record file that opens with a UTF-8 byte-order mark, as editors of other systems save it: every
// editor lists and shows its first entry as without the mark, and Before, After, Replace and Delete on that
// entry write what they write to the file without the mark, the mark kept in front.
#include <optional>
#include <string>
#include <vector>

#include "tests/list_editors/every_editor_dialog_fixture.h"

namespace {

constexpr char kMark[] = "\xEF\xBB\xBF";

class ByteOrderMarkPress : public EveryEditorDialogTest {
 protected:
  struct Outcome {
    std::string file;
    std::vector<std::string> listed;
  };
  // The editor on `mark` and its first two keys, the first picked; the fifth key typed unless `press` is
  // Delete, then `press`, which says nothing.
  Outcome PressOnTheFirst(const EditorDialog& editor, int EditorButtons::*press, const std::string& mark) {
    const auto& k = editor.keys;
    const std::string file = EditorFile(editor, editor.language);
    WriteData(file, mark + EditorEntries(editor, {k[0], k[1]}));
    SetLanguage(editor.language);
    Driver().Call([kind = editor.spectrumKind] { SpectrumKind = kind; });
    Open(editor.run);
    if (editor.record.empty()) {
      ClickListItem(kEditorList, 0);
    } else {
      DoubleClickListItem(kEditorList, 0);
    }
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(editor.keyField), k[0]);
    if (press != &EditorButtons::remove) Type(editor.keyField, k[4]);
    Click(editor.buttons.*press);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    const Outcome outcome{ReadData(file), ListItems(kEditorList)};
    EXPECT_TRUE(Driver().PressKey("Escape"));
    while (TakeMessageBox()) {
    }
    return outcome;
  }
};

TEST_F(ByteOrderMarkPress, EveryPressOnTheFirstEntryKeepsTheMarkInFront) {
  const struct {
    const char* what;
    int EditorButtons::*button;
  } presses[] = {{"Before", &EditorButtons::before},
                 {"After", &EditorButtons::after},
                 {"Replace", &EditorButtons::replace},
                 {"Delete", &EditorButtons::remove}};
  for (const EditorDialog& editor : kEditorDialogs) {
    for (const auto& press : presses) {
      SCOPED_TRACE(std::string(editor.what) + ", " + press.what);
      const Outcome plain = PressOnTheFirst(editor, press.button, "");
      ASSERT_NE(plain.file, EditorEntries(editor, {editor.keys[0], editor.keys[1]}));
      const Outcome marked = PressOnTheFirst(editor, press.button, kMark);
      EXPECT_EQ(marked.file, kMark + plain.file);
      EXPECT_EQ(marked.listed, plain.listed);
    }
  }
}

}  // namespace
