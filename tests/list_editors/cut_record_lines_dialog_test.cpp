// A hand-made record line longer than the reader takes whole (252 characters and the line end), its separator
// line too, is read in pieces, which moves what follows into the wrong fields. In the half-cell, thermochemical,
// MS and NMR editors the pick of such a record says so, every save from it or over it is refused with the same
// box and leaves the file byte for byte as it was, and Delete removes it; a line of 252 characters is read whole
// and said nothing of. A long line after the lines an editor reads, and one in a line list, is never written in
// pieces.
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

// The records, the first opened by `firstSeparator`.
std::string Join(const std::vector<Lines>& records, const std::string& firstSeparator = "\\") {
  std::string text;
  for (const Lines& record : records) {
    text += (text.empty() ? firstSeparator : "\\") + "\n";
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

// Line 0 is the record's separator line.
std::string CutLineMessage(int line, const std::string& key, int language) {
  const std::string number = std::to_string(line);
  if (language == kLanguageEnglish)
    return "LINE TOO LONG\n\n" + (line == 0 ? "The separator line before" : "Line " + number + " of") + " \"" +
           key +
           "\" is longer in the file\nthan the 252 characters that are read whole.\nWhat follows it is shown in "
           "the wrong fields,\nso the record cannot be saved; it can be deleted.";
  return "FOR LANG LINJE\n\n" + (line == 0 ? "Skillelinjen foran" : "Linje " + number + " i") + " \"" + key +
         "\" er lengre i filen\nenn de 252 tegnene som leses hele.\nDet som f\xF8lger, vises i feil felt,\ns\xE5 "
         "posten kan ikke lagres; den kan slettes.";
}

// What a line-list editor says of its line `line` (1 = the file's first) longer than the reader takes whole.
std::string CutListLineMessage(int line, const std::string& file, int language) {
  if (language == kLanguageEnglish)
    return "LINE TOO LONG\n\nLine " + std::to_string(line) + " of \"" + file +
           "\" is longer\nthan the 252 characters that are read whole.\nOnly its beginning is shown,\nso the line "
           "cannot be saved; it can be deleted.";
  return "FOR LANG LINJE\n\nLinje " + std::to_string(line) + " i \"" + file +
         "\" er lengre\nenn de 252 tegnene som leses hele.\nBare begynnelsen vises,\ns\xE5 linjen kan ikke lagres; "
         "den kan slettes.";
}

// A record with its separator line.
struct SeparatedRecord {
  std::string separator;
  Lines lines;
};

// The record with line `line` (1 = the first after the separator) made `length` characters long; line 0 is its
// separator, then a backslash and blanks.
SeparatedRecord WithLineOf(const Lines& record, std::size_t line, std::size_t length) {
  SeparatedRecord changed{"\\", record};
  if (line == 0) {
    changed.separator += std::string(length - 1, ' ');
  } else {
    changed.lines[line - 1] = std::string(length, 'x');
  }
  return changed;
}

// Its key as the reader takes it.
std::string KeyAsRead(const SeparatedRecord& record, int keyLine) {
  Lines lines{record.separator};
  lines.insert(lines.end(), record.lines.begin(), record.lines.end());
  return AsRead(lines)[static_cast<std::size_t>(keyLine)];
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
    for (std::size_t line = 0; line <= editor.record.size(); ++line) {
      for (const std::size_t length : {253u, 254u, 300u, 1000u}) {
        const int language = (line + length) % 2 == 0 ? kLanguageNorwegian : kLanguageEnglish;
        const std::string file = language == kLanguageEnglish ? editor.englishFile : editor.norwegianFile;
        SCOPED_TRACE(std::string("row: ") + editor.what + ", line " + std::to_string(line) + " of " +
                     std::to_string(length) + (language == kLanguageEnglish ? ", English" : ", Norwegian"));
        const SeparatedRecord cut = WithLineOf(editor.record, line, length);
        const std::string content = Join({cut.lines, Second(editor)}, cut.separator);
        const std::string message = CutLineMessage(static_cast<int>(line), KeyAsRead(cut, editor.keyLine), language);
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
    for (std::size_t line = 0; line <= editor.record.size(); ++line) {
      const int language = line % 2 == 0 ? kLanguageNorwegian : kLanguageEnglish;
      const std::string file = language == kLanguageEnglish ? editor.englishFile : editor.norwegianFile;
      SCOPED_TRACE(std::string("row: ") + editor.what + ", line " + std::to_string(line));
      const SeparatedRecord whole = WithLineOf(editor.record, line, 252);
      const std::string content = Join({whole.lines, Second(editor)}, whole.separator);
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
      // Replace writes the record's separator as a backslash alone.
      if (static_cast<int>(line) != editor.ownLine) {
        EXPECT_EQ(ReadData(file), line == 0 ? Join({whole.lines, Second(editor)}) : content);
      }
      Close();
    }
  }
}

// A long line after the lines an editor reads shows in no field: its pick says nothing, and a Replace keeps it
// whole after the record's new lines.
TEST_F(CutRecordLines, AfterTheLinesReadAreKeptWhole) {
  for (const Editor& editor : kEditors) {
    for (const std::size_t length : {253u, 300u, 1000u}) {
      const int language = length % 2 == 0 ? kLanguageNorwegian : kLanguageEnglish;
      const std::string file = language == kLanguageEnglish ? editor.englishFile : editor.norwegianFile;
      SCOPED_TRACE(std::string("row: ") + editor.what + ", a line of " + std::to_string(length));
      Lines record = editor.record;
      record.push_back(std::string(length, 'x'));
      record.push_back("after");
      const std::string content = Join({record, Second(editor)});
      OpenOn(editor, file, content, language);
      DoubleClickListItem(kList, 0);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      Click(kReplace);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      EXPECT_EQ(ReadData(file), content);
      Close();
    }
  }
}

// In a line list (the stored equations of Balance and of the thermochemistry dialog) a line longer than the
// reader takes whole is one entry, shown by its beginning: its pick says so, Replace over it is refused with the
// same box and Delete removes it whole; the edits next to it keep it byte for byte. One of 252 characters
// arrives whole and is said nothing of.
TEST_F(CutRecordLines, AreOneEntryOfALineListKeptWhole) {
  for (const EditorDialog& editor : kEditorDialogs) {
    if (!editor.record.empty()) continue;
    const EditorButtons& press = editor.buttons;
    for (const std::size_t length : {252u, 253u, 300u, 1000u}) {
      for (const int language : {kLanguageNorwegian, kLanguageEnglish}) {
        SCOPED_TRACE(std::string("row: ") + editor.what + ", a line of " + std::to_string(length) +
                     (language == kLanguageEnglish ? ", English" : ", Norwegian"));
        const std::string longLine(length, 'x');
        const bool cut = length > 252;
        const std::string message = CutListLineMessage(2, editor.file, language);
        const std::string content = "H2+O2>H2O\n" + longLine + "\nCo+O2>CoO\n";
        WriteData(editor.file, content);
        SetLanguage(language);
        Open(editor.run);
        EXPECT_EQ(ListItems(kEditorList), (Lines{"H2+O2>H2O", longLine.substr(0, 253), "Co+O2>CoO"}));

        ClickListItem(kEditorList, 1);
        EXPECT_EQ(TakeMessageBox(), cut ? std::optional(message) : std::nullopt);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        Type(editor.keyField, "Fe+O2>FeO");
        if (cut) {
          Click(press.replace);
          EXPECT_EQ(TakeMessageBox(), message);
          EXPECT_EQ(TakeMessageBox(), std::nullopt);
          EXPECT_EQ(ReadData(editor.file), content);
        }
        Click(press.after);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_EQ(ReadData(editor.file), "H2+O2>H2O\n" + longLine + "\nFe+O2>FeO\nCo+O2>CoO\n");
        ClickListItem(kEditorList, 3);
        Type(editor.keyField, "Cu+O2>CuO");
        Click(press.replace);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        const std::string edited = "H2+O2>H2O\n" + longLine + "\nFe+O2>FeO\nCu+O2>CuO\n";
        EXPECT_EQ(ReadData(editor.file), edited);
        ClickListItem(kEditorList, 0);
        Type(editor.keyField, "Zn+O2>ZnO");
        Click(press.before);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_EQ(ReadData(editor.file), "Zn+O2>ZnO\n" + edited);

        ClickListItem(kEditorList, 2);
        EXPECT_EQ(TakeMessageBox(), cut ? std::optional(CutListLineMessage(3, editor.file, language)) : std::nullopt);
        Click(press.remove);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_EQ(ReadData(editor.file), "Zn+O2>ZnO\nH2+O2>H2O\nFe+O2>FeO\nCu+O2>CuO\n");
        EXPECT_EQ(ListItems(kEditorList), (Lines{"Zn+O2>ZnO", "H2+O2>H2O", "Fe+O2>FeO", "Cu+O2>CuO"}));
        Close();
      }
    }
  }
}

// A long last line without a line end gets one before an entry added after it: the two stay apart.
TEST_F(CutRecordLines, AnEntryAddedAfterALongLastLineStaysApart) {
  for (const EditorDialog& editor : kEditorDialogs) {
    if (!editor.record.empty()) continue;
    for (const std::size_t length : {253u, 300u}) {
      SCOPED_TRACE(std::string("row: ") + editor.what + ", a last line of " + std::to_string(length));
      const std::string longLine(length, 'x');
      WriteData(editor.file, "H2+O2>H2O\n" + longLine);
      SetLanguage(kLanguageNorwegian);
      Open(editor.run);
      ClickListItem(kEditorList, 1);
      while (TakeMessageBox()) {
      }
      Type(editor.keyField, "Fe+O2>FeO");
      Click(editor.buttons.after);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      EXPECT_EQ(ReadData(editor.file), "H2+O2>H2O\n" + longLine + "\nFe+O2>FeO\n");
      EXPECT_EQ(ListItems(kEditorList), (Lines{"H2+O2>H2O", longLine.substr(0, 253), "Fe+O2>FeO"}));
      Close();
    }
  }
}

}  // namespace
