// A hand-made record line longer than the reader takes whole (252 characters and the line end) is read in
// pieces, which moves what follows into the wrong fields. In the half-cell, thermochemical, MS and NMR editors
// the pick of such a record says so, every save from it or over it is refused with the same box and leaves the
// file byte for byte as it was, and Delete removes it; a line of 252 characters is read whole and said nothing of.
#include <optional>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "reference/spectroscopy_run_functions.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/thermochemistry_run_functions.h"
#include "tests/list_editors/every_editor_dialog_fixture.h"

namespace {

constexpr int kList = 10120, kAfter = 10174, kReplace = 10179, kDelete = 10144;
constexpr std::size_t kPiece = 253;  // what the reader takes of a line at a time

using Lines = std::vector<std::string>;

struct Editor {
  const char* what;
  RunFunction run;
  const char* norwegianFile;
  const char* englishFile;
  int spectrumKind;  // the NMR editor's file: 3 1H, 4 13C
  int keyLine;
  int keyField;
  const char* newKey;  // a key the editor's checks take
  Lines record;  // lines 1, 2, ... (as many as the editor reads)
  int ownLine = 0;  // a line the editor writes its own text on, whatever the file held
};

std::string Join(const std::vector<Lines>& records) {
  std::string text;
  for (const Lines& record : records) {
    text += "\\\n";
    for (const std::string& line : record) text += line + "\n";
  }
  return text + "\\\n";
}

// The record's lines as the reader takes them: each line in pieces of kPiece characters, a line of a whole
// number of pieces followed by an empty one (its line end alone).
Lines AsRead(const Lines& lines) {
  Lines read;
  for (const std::string& line : lines) {
    std::size_t at = 0;
    for (; line.size() - at >= kPiece; at += kPiece) read.push_back(line.substr(at, kPiece));
    read.push_back(line.substr(at));
  }
  return read;
}

std::string CutLineMessage(int line, const std::string& key, int language) {
  if (language == kLanguageEnglish)
    return "LINE TOO LONG\n\nLine " + std::to_string(line) + " of \"" + key +
           "\" is longer in the file\nthan the 252 characters that are read whole.\nWhat follows it is shown in "
           "the wrong fields,\nso the record cannot be saved; it can be deleted.";
  return "FOR LANG LINJE\n\nLinje " + std::to_string(line) + " i \"" + key +
         "\" er lengre i filen\nenn de 252 tegnene som leses hele.\nDet som f\xF8lger, vises i feil felt,\ns\xE5 "
         "posten kan ikke lagres; den kan slettes.";
}

Lines Padded(Lines lines, std::size_t count) {
  lines.resize(count);
  return lines;
}

const Editor kEditors[] = {
    {"REDOXDAT", &RunRedoxDataDialog, "dats/datfiles/atomdata/redox.dat", "dats/datfiles/atomdata/redox.dat", 0, 1,
     10165, "Cu+2 + 2e- > Cu", {"Zn+2 + 2e- > Zn", "Zinc", "Sink", "", "", "", "", "-0.76", "25"}},
    {"TERMODATA", &RunThermoDataDialog, "dats/datfiles/atomdata/thermody.dat", "dats/datfiles/atomdata/thermody.dat",
     0, 2, 10165, "N2(g)", {"", "C(s)", "Carbon", "Karbon", "1", "0", "0", "5.74", "8.53"}, 5},
    {"MS", &RunMsDataDialog, "dats/datfiles/atomdata/nomsfrag.dat", "dats/datfiles/atomdata/enmsfrag.dat", 0, 1,
     10165, "CH4", Padded({"CH3", "15.034821", "", "Metyl"}, 9)},
    {"1H", &RunNmrDataDialog, "dats/datfiles/atomdata/nohnmr.dat", "dats/datfiles/atomdata/enhnmr.dat", 3, 1, 10167,
     "C-H", Padded({"CH3", "alkyl", "0.1", "0.9"}, 49)},
    {"13C", &RunNmrDataDialog, "dats/datfiles/atomdata/nocnmr.dat", "dats/datfiles/atomdata/encnmr.dat", 4, 1, 10167,
     "C-H", Padded({"C=O", "keton", "5", "205"}, 49)},
};

Lines Second(const Editor& editor) {
  Lines second = editor.record;
  std::string& key = second[static_cast<std::size_t>(editor.keyLine - 1)];
  key = key == "C(s)" ? "H2O(g)" : key + "2";
  return second;
}

class CutRecordLines : public EveryEditorDialogTest {
 protected:
  void OpenOn(const Editor& editor, const std::string& file, const std::string& content, int language) {
    Driver().Call([kind = editor.spectrumKind] {
      if (kind != 0) SpectrumKind = kind;
    });
    WriteData(file, content);
    SetLanguage(language);
    Open(editor.run);
  }
  void Close() {
    EXPECT_TRUE(Driver().PressKey("Escape"));
    while (TakeMessageBox()) {
    }
  }
};

TEST_F(CutRecordLines, AreSaidAtThePickAndRefuseEverySaveButDelete) {
  for (const Editor& editor : kEditors) {
    for (std::size_t line = 1; line <= editor.record.size(); ++line) {
      for (const std::size_t length : {253u, 254u, 300u, 1000u}) {
        const int language = (line + length) % 2 == 0 ? kLanguageNorwegian : kLanguageEnglish;
        const std::string file = language == kLanguageEnglish ? editor.englishFile : editor.norwegianFile;
        SCOPED_TRACE(std::string("row: ") + editor.what + ", line " + std::to_string(line) + " of " +
                     std::to_string(length) + (language == kLanguageEnglish ? ", English" : ", Norwegian"));
        Lines cut = editor.record;
        cut[line - 1] = std::string(length, 'x');
        const std::string content = Join({cut, Second(editor)});
        const std::string key = AsRead(cut)[static_cast<std::size_t>(editor.keyLine - 1)];
        const std::string message = CutLineMessage(static_cast<int>(line), key, language);
        OpenOn(editor, file, content, language);

        DoubleClickListItem(kList, 0);
        EXPECT_EQ(TakeMessageBox(), message);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        Click(kReplace);
        EXPECT_EQ(TakeMessageBox(), message);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_EQ(ReadData(file), content);
        Type(editor.keyField, editor.newKey);
        Click(kAfter);
        EXPECT_EQ(TakeMessageBox(), message);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        Click(kReplace);
        EXPECT_EQ(TakeMessageBox(), message);
        EXPECT_EQ(ReadData(file), content);

        // Another record saved untouched: the long line is kept as it stands; saved over the record only
        // selected, it is refused.
        DoubleClickListItem(kList, 1);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        Click(kReplace);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_EQ(ReadData(file), content);
        Type(editor.keyField, editor.newKey);
        ClickListItem(kList, 0);
        Click(kReplace);
        EXPECT_EQ(TakeMessageBox(), message);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_EQ(ReadData(file), content);

        DoubleClickListItem(kList, 0);
        EXPECT_EQ(TakeMessageBox(), message);
        Click(kDelete);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_EQ(ReadData(file), Join({Second(editor)}));
        Close();
      }
    }
  }
}

// A line of 252 characters and its line end fills the reader's buffer exactly: read whole, said nothing of,
// the next line in its own field, and an untouched Replace leaves the file as it was.
TEST_F(CutRecordLines, ALineThatFillsTheBufferIsReadWhole) {
  for (const Editor& editor : kEditors) {
    for (std::size_t line = 1; line <= editor.record.size(); ++line) {
      const int language = line % 2 == 0 ? kLanguageNorwegian : kLanguageEnglish;
      const std::string file = language == kLanguageEnglish ? editor.englishFile : editor.norwegianFile;
      SCOPED_TRACE(std::string("row: ") + editor.what + ", line " + std::to_string(line));
      Lines whole = editor.record;
      whole[line - 1] = std::string(252, 'x');
      const std::string content = Join({whole, Second(editor)});
      OpenOn(editor, file, content, language);
      DoubleClickListItem(kList, 0);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      if (static_cast<int>(line) != editor.keyLine) {
        EXPECT_EQ(Text(editor.keyField), editor.record[static_cast<std::size_t>(editor.keyLine - 1)]);
      }
      Click(kReplace);
      // What the fields store may refuse a 252-character text; never as a line read in pieces.
      while (const auto box = TakeMessageBox()) {
        EXPECT_EQ(box->find("LINE TOO LONG"), std::string::npos) << *box;
        EXPECT_EQ(box->find("FOR LANG LINJE"), std::string::npos) << *box;
      }
      if (static_cast<int>(line) != editor.ownLine) {
        EXPECT_EQ(ReadData(file), content);
      }
      Close();
    }
  }
}

}  // namespace
