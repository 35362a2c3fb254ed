// The spectroscopy reference editors change no byte the user did not change: each record shown, its fields
// walked with Tab and Shift+Tab and replaced without typing leaves the file as it was.
#include <fstream>
#include <iterator>

#include "chemcore/language.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_lines.h"

namespace {

constexpr int kKeys = 10120, kReplace = 10179;

struct Editor {
  const char* name;
  RunFunction run;
  int spectrumKind;
  const char* norwegianFile;
  const char* englishFile;
};
const Editor kEditors[] = {
    {"IR", &RunIrDataDialog, 0, "noirdata.dat", "enirdata.dat"},
    {"MS", &RunMsDataDialog, 0, "nomsfrag.dat", "enmsfrag.dat"},
    {"1H", &RunNmrDataDialog, 3, "nohnmr.dat", "enhnmr.dat"},
    {"13C", &RunNmrDataDialog, 4, "nocnmr.dat", "encnmr.dat"},
};

std::string ShippedFile(const std::string& name) {
  std::ifstream in(SourceDir() / "dats/datfiles/atomdata" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SpectrumEditorsUntouched : public ToolDialogTest {
 protected:
  void TearDown() override {
    Driver().Call([] { SpectrumKind = 0; });
    ToolDialogTest::TearDown();
  }

  void OpenEditor(const Editor& editor) {
    const int kind = editor.spectrumKind;
    Driver().Call([kind] { SpectrumKind = kind; });
    Open(editor.run);
  }

  // Every field once forward with Tab and back with Shift+Tab, from the list to the list.
  void WalkFields() {
    for (const char* key : {"Tab", "Shift+Tab"}) {
      HWND list = Driver().Control(kKeys);
      int presses = 0;
      do {
        STEP(PressKey(key));
      } while (Driver().Focus() != list && ++presses < 200);
      ASSERT_EQ(Driver().Focus(), list) << key;
    }
  }

  // Each record of `file` shown, walked and replaced: the file keeps every byte.
  void ReplaceEveryRecordUntouched(const Editor& editor, const std::string& file, const std::string& content) {
    WriteData("dats/datfiles/atomdata/" + file, content);
    OpenEditor(editor);
    const std::size_t count = ListItems(kKeys).size();
    ASSERT_GT(count, 0u);
    for (std::size_t i = 0; i < count; ++i) {
      SCOPED_TRACE(ListItems(kKeys)[i]);
      DoubleClickListItem(kKeys, static_cast<int>(i));
      WalkFields();
      Click(kReplace);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      ASSERT_EQ(ReadData("dats/datfiles/atomdata/" + file), content);
    }
    Click(2);
  }
};

TEST_F(SpectrumEditorsUntouched, EveryShippedRecordReplacedUntouchedKeepsItsFile) {
  for (const Editor& editor : kEditors) {
    for (const int language : {kLanguageNorwegian, kLanguageEnglish}) {
      const std::string file = language == kLanguageNorwegian ? editor.norwegianFile : editor.englishFile;
      SCOPED_TRACE(file);
      SetLanguage(language);
      ReplaceEveryRecordUntouched(editor, file, ShippedFile(file));
    }
  }
}

TEST_F(SpectrumEditorsUntouched, HandMadeRecordsReplacedUntouchedKeepTheirFile) {
  struct Case {
    const Editor& editor;
    std::string content;
  };
  const Case cases[] = {
      {kEditors[0], "\\\nKeton  \n\nsterk \n  25\n1.50E+03\n1700\n1750  \n3000\n2900\n" + std::string(10, '\n') + "\\\n"},
      {kEditors[1], "\\\nH[1]2O[16]+ \n18.01\n\nvann  \n\n\n\n\n\n\\\nC[12]H[1]3+\n  15.0230\n\n\n\n\n\n\n\n\\\n"},
      {kEditors[2], "\\\nCH3 \n\n  0.5\n1.50E+00\n" + std::string(44, '\n') + "rest\n\\\n"},
      {kEditors[3], "\\\nC=O\n\n  25\n  200\n1.50E+02\n" + std::string(44, '\n') + "\\\n"},
  };
  for (const Case& c : cases) {
    for (const bool crLf : {false, true}) {
      SCOPED_TRACE(std::string(c.editor.name) + (crLf ? " CR LF" : " LF"));
      ReplaceEveryRecordUntouched(c.editor, c.editor.norwegianFile, crLf ? WithCrLf(c.content) : c.content);
    }
  }
}

}  // namespace
