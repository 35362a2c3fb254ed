// A dialog test that can open every list and record editor: the NMR editor on the 13C file, and the function
// plot past its first-start press; and open one with an entry picked.
#pragma once

#include <optional>

#include "plots/function_plot_first_start.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/list_editors/every_editor_dialog.h"
#include "tests/support/dialog_fixture.h"

class EveryEditorDialogTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    Driver().Call([] {
      SpectrumKind = 4;
      FirstStartFlag = 0;
    });
  }
  // Opens the editor in `language` on its first three keys and picks the third.
  void OpenAndPickTheThird(const EditorDialog& editor, int language) {
    const auto& k = editor.keys;
    WriteData(EditorFile(editor, language), EditorEntries(editor, {k[0], k[1], k[2]}));
    SetLanguage(language);
    Driver().Call([kind = editor.spectrumKind] { SpectrumKind = kind; });
    Open(editor.run);
    if (editor.record.empty()) {
      ClickListItem(kEditorList, 2);
    } else {
      DoubleClickListItem(kEditorList, 2);
    }
    ASSERT_EQ(TakeMessageBox(), std::nullopt);
    ASSERT_EQ(Text(editor.keyField), k[2]);
  }

  void TearDown() override {
    Driver().Call([] {
      SpectrumKind = 0;
      FirstStartFlag = 1;
    });
    ToolDialogTest::TearDown();
  }
};
