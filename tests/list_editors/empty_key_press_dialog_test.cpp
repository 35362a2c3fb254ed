// Before, After and Replace with an empty key field, in every list and record editor and both languages: right
// after opening (the first entry highlighted, the fields empty) and after a pick with the key field emptied or
// given a text that shows nothing. Each press is refused with a box in the program's language; the file stays
// byte for byte as it was.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/list_editors/every_editor_dialog.h"
#include "tests/list_editors/every_editor_dialog_fixture.h"
#include "tests/support/blank_looking_texts.h"

namespace {

using EmptyKeyPress = EveryEditorDialogTest;

// The headings of the boxes that refuse an empty key: the list editors' own, and those of editors that check
// their key before it.
const std::vector<std::string> kNorwegianHeadings = {
    "TOMT LISTEELEMENT", "TOM LIGNING", "MANGLENDE FASE", "FORMELFEIL",
    "INGEN LAGRING! FORMELFEIL I ELLER UL\xD8SBART DISSOSIASJONSUTTRYKK"};
const std::vector<std::string> kEnglishHeadings = {"EMPTY LIST ELEMENT", "EMPTY EQUATION", "MISSING PHASE",
                                                   "FORMULA ERROR",
                                                   "ILLEGAL ADD/REPLACE! FORMULA ERROR OR UNSOLVED DISSOC. EXPR."};

TEST_F(EmptyKeyPress, IsRefusedWithABoxAndWritesNothingInEveryEditor) {
  enum class Before { Opened, KeyEmptied, KeyShowingNothing };
  for (const EditorDialog& editor : kEditorDialogs) {
    for (const int language : {kLanguageNorwegian, kLanguageEnglish}) {
      for (const Before before : {Before::Opened, Before::KeyEmptied, Before::KeyShowingNothing}) {
        const EditorButtons& b = editor.buttons;
        for (const int button : {b.before, b.after, b.replace}) {
          SCOPED_TRACE(std::string(editor.what) + (language == kLanguageEnglish ? ", English" : ", Norwegian") +
                       (before == Before::Opened       ? ", just opened"
                        : before == Before::KeyEmptied ? ", key emptied"
                                                       : ", key showing nothing") +
                       ", button " + std::to_string(button));
          const std::string file = EditorFile(editor, language);
          const auto& k = editor.keys;
          const std::string content = EditorEntries(editor, {k[0], k[1], k[2]});
          if (before == Before::Opened) {
            WriteData(file, content);
            SetLanguage(language);
            Driver().Call([kind = editor.spectrumKind] { SpectrumKind = kind; });
            Open(editor.run);
            ASSERT_EQ(TakeMessageBox(), std::nullopt);
          } else {
            ASSERT_NO_FATAL_FAILURE(OpenAndPickTheThird(editor, language));
            if (before == Before::KeyEmptied) Type(editor.keyField, "");
          }
          // Pressed in turn: the key field as it is, or with each text that shows nothing pasted into it.
          const std::vector<std::string> keys =
              before == Before::KeyShowingNothing ? kBlankLookingTexts : std::vector<std::string>{""};
          for (const std::string& key : keys) {
            SCOPED_TRACE(::testing::PrintToString(key));
            if (before == Before::KeyShowingNothing) {
              Paste(editor.keyField, key);
              ASSERT_EQ(Text(editor.keyField), key);
            }
            Click(button);
            const std::optional<std::string> box = TakeMessageBox();
            EXPECT_EQ(TakeMessageBox(), std::nullopt);
            const std::string heading = box.value_or("no box").substr(0, box.value_or("").find('\n'));
            const auto& headings = language == kLanguageEnglish ? kEnglishHeadings : kNorwegianHeadings;
            EXPECT_NE(std::ranges::find(headings, heading), headings.end()) << box.value_or("no box");
            EXPECT_EQ(ReadData(file), content);
            EXPECT_EQ(ListItems(kEditorList), (EditorDialog::Lines{k[0], k[1], k[2]}));
          }
          EXPECT_TRUE(Driver().PressKey("Escape"));
          while (TakeMessageBox()) {
          }
        }
      }
    }
  }
}

// Beside a visible character those bytes are part of the key: it is stored as typed.
TEST_F(EmptyKeyPress, AKeyThatShowsACharacterIsStoredAsTyped) {
  const auto dictionary = std::ranges::find_if(kEditorDialogs, [](const EditorDialog& editor) {
    return std::string(editor.what) == "dictionary";
  });
  ASSERT_NE(dictionary, kEditorDialogs.end());
  const auto& k = dictionary->keys;
  for (const std::string& key : kShowingTexts) {
    SCOPED_TRACE(::testing::PrintToString(key));
    ASSERT_NO_FATAL_FAILURE(OpenAndPickTheThird(*dictionary, kLanguageNorwegian));
    Paste(dictionary->keyField, key);
    Click(dictionary->buttons.after);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(ReadData(dictionary->file), EditorEntries(*dictionary, {k[0], k[1], k[2], key}));
    EXPECT_EQ(ListItems(kEditorList), (EditorDialog::Lines{k[0], k[1], k[2], key}));
    EXPECT_TRUE(Driver().PressKey("Escape"));
  }
}

}  // namespace
