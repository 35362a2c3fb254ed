// A hand-made record line longer than the reader takes whole (252 characters and the line end in most files),
// its separator line too, is read in pieces, which moves what follows into the wrong fields. In the half-cell,
// thermochemical, MS and NMR editors, the dictionary, the spectral experiments and the function plot's data sets
// the pick of such a record says so, every save from it or over it is refused with the same box and leaves the
// file byte for byte as it was, and Delete removes it; a line the reader takes whole is said nothing of. The
// electrochemistry's half-cell list and the molecular calculator's names say it at the pick of a record whose
// lines they use are shifted or cut, and use none of it. A long line after the lines an editor reads, and one in
// a line list, is never written in pieces.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "plots/function_plot_run.h"
#include "reference/spectroscopy_run_functions.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/thermochemistry_run_functions.h"
#include "tests/list_editors/every_editor_dialog_fixture.h"

namespace {

constexpr int kList = 10120, kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144;
// How much longer than the longest line read whole the long lines are: 253, 254, 300 and 1000 characters in a
// file read in pieces of 253.
constexpr std::size_t kOverWhole[] = {1, 2, 48, 748};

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
  std::size_t longestWholeLine = 252;  // the reader takes a line at most one longer at a time
  bool padsText = false;  // a long line is the record's text with blanks after it, which the dialog computes with
  int warnedLine = -1;  // a line whose long text the dialog warns of on its own after each pick, as follows
  std::array<const char*, 2> warning{};  // Norwegian, English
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

// The record's lines as the reader takes them: each line in pieces of `piece` characters, a line of a whole
// number of pieces followed by an empty one (its line end alone).
Lines AsRead(const Lines& lines, std::size_t piece) {
  Lines read;
  for (const std::string& line : lines) {
    std::size_t at = 0;
    for (; line.size() - at >= piece; at += piece) read.push_back(line.substr(at, piece));
    read.push_back(line.substr(at));
  }
  return read;
}

// Line 0 is the record's separator line.
std::string CutLineMessage(int line, const std::string& key, int language, std::size_t longestWholeLine = 252) {
  const std::string number = std::to_string(line), whole = std::to_string(longestWholeLine);
  if (language == kLanguageEnglish)
    return "LINE TOO LONG\n\n" + (line == 0 ? "The separator line before" : "Line " + number + " of") + " \"" +
           key + "\" is longer in the file\nthan the " + whole +
           " characters that are read whole.\nWhat follows it is shown in the wrong fields,\nso the record cannot "
           "be saved; it can be deleted.";
  return "FOR LANG LINJE\n\n" + (line == 0 ? "Skillelinjen foran" : "Linje " + number + " i") + " \"" + key +
         "\" er lengre i filen\nenn de " + whole +
         " tegnene som leses hele.\nDet som f\xF8lger, vises i feil felt,\ns\xE5 posten kan ikke lagres; den kan "
         "slettes.";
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

// The record with line `line` (1 = the first after the separator) made `length` characters long, of x's or
// of its text and blanks; line 0 is its separator, then a backslash and blanks.
SeparatedRecord WithLineOf(const Lines& record, std::size_t line, std::size_t length, bool padsText = false) {
  SeparatedRecord changed{"\\", record};
  if (line == 0) {
    changed.separator += std::string(length - 1, ' ');
  } else {
    std::string& text = changed.lines[line - 1];
    text = padsText ? text + std::string(length - text.size(), ' ') : std::string(length, 'x');
  }
  return changed;
}

// Its lines 0, 1, ... as a reader taking lines of up to `longestWholeLine` characters whole takes them.
Lines RecordAsRead(const SeparatedRecord& record, std::size_t longestWholeLine = 252) {
  Lines lines{record.separator};
  lines.insert(lines.end(), record.lines.begin(), record.lines.end());
  return AsRead(lines, longestWholeLine + 1);
}

// Its key as the reader takes it.
std::string KeyAsRead(const SeparatedRecord& record, int keyLine, std::size_t longestWholeLine) {
  return RecordAsRead(record, longestWholeLine)[static_cast<std::size_t>(keyLine)];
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
    {"dictionary", &RunDictionaryDialog, "dats/datfiles/atomdata/nooliste.dat", "dats/datfiles/atomdata/enoliste.dat",
     0, 1, 10165, "Base", Padded({"Syre", "", "Forklaring"}, 9), 0, 3996},
    {"spectral experiments", &RunSpectroscopyDialog, "dats/datfiles/atomdata/spectral.dat",
     "dats/datfiles/atomdata/spectral.dat", 0, 1, 10167, "Etan",
     Padded({"Metan", "CH4", "1", "", "16 15", "3000", "", "0.9", "-2"}, 19)},
    {"function-plot data sets", &RunFuncPlotDialog, "dats/datfiles/atomdata/noplot.dat",
     "dats/datfiles/atomdata/enplot.dat", 0, 1, 10167, "Linje",
     {"Parabel", "", "Tittel", "x", "y", "0", "10", "0", "5", "0110000000", "", "1", "1 2\a3 4", "", "", "x^2", "x+y",
      "", ""},
     0, 7675, true, 13, {"FOR MANGE TEGN I EDITERINGSFELTET DATA: (X Y)", "TO MANY CHARACTERS IN DATA: (X Y) EDIT FIELD"}},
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
  // After the pick of a record whose line `line` is long: the dialog's own warning of that line, if any.
  void TakeOwnWarning(const Editor& editor, std::size_t line, int language) {
    if (static_cast<int>(line) != editor.warnedLine) return;
    EXPECT_EQ(TakeMessageBox(), editor.warning[language == kLanguageEnglish ? 1 : 0]);
  }
};

TEST_F(CutRecordLines, AreSaidAtThePickAndRefuseEverySaveButDelete) {
  for (const Editor& editor : kEditors) {
    for (std::size_t line = 0; line <= editor.record.size(); ++line) {
      for (const std::size_t over : kOverWhole) {
        const std::size_t length = editor.longestWholeLine + over;
        const int language = (line + length) % 2 == 0 ? kLanguageNorwegian : kLanguageEnglish;
        const std::string file = language == kLanguageEnglish ? editor.englishFile : editor.norwegianFile;
        SCOPED_TRACE(std::string("row: ") + editor.what + ", line " + std::to_string(line) + " of " +
                     std::to_string(length) + (language == kLanguageEnglish ? ", English" : ", Norwegian"));
        const SeparatedRecord cut = WithLineOf(editor.record, line, length, editor.padsText);
        const std::string content = Join({cut.lines, Second(editor)}, cut.separator);
        const std::string message =
            CutLineMessage(static_cast<int>(line), KeyAsRead(cut, editor.keyLine, editor.longestWholeLine), language,
                           editor.longestWholeLine);
        OpenOn(editor, file, content, language);

        DoubleClickListItem(kList, 0);
        EXPECT_EQ(TakeMessageBox(), message);
        TakeOwnWarning(editor, line, language);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        Click(kReplace);
        EXPECT_EQ(TakeMessageBox(), message);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_EQ(ReadData(file), content);
        Type(editor.keyField, editor.newKey);
        for (const int press : {kBefore, kAfter}) {
          Click(press);
          EXPECT_EQ(TakeMessageBox(), message);
          EXPECT_EQ(TakeMessageBox(), std::nullopt);
        }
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
        TakeOwnWarning(editor, line, language);
        Click(kDelete);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        EXPECT_EQ(ReadData(file), Join({Second(editor)}));
        Close();
      }
    }
  }
}

// A line of 252 characters (in most files) and its line end fills the reader's buffer exactly: read whole,
// said nothing of, the next line in its own field, and an untouched Replace leaves the file as it was.
TEST_F(CutRecordLines, ALineThatFillsTheBufferIsReadWhole) {
  for (const Editor& editor : kEditors) {
    for (std::size_t line = 0; line <= editor.record.size(); ++line) {
      const int language = line % 2 == 0 ? kLanguageNorwegian : kLanguageEnglish;
      const std::string file = language == kLanguageEnglish ? editor.englishFile : editor.norwegianFile;
      SCOPED_TRACE(std::string("row: ") + editor.what + ", line " + std::to_string(line));
      const SeparatedRecord whole = WithLineOf(editor.record, line, editor.longestWholeLine, editor.padsText);
      const std::string content = Join({whole.lines, Second(editor)}, whole.separator);
      OpenOn(editor, file, content, language);
      DoubleClickListItem(kList, 0);
      TakeOwnWarning(editor, line, language);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      if (static_cast<int>(line) != editor.keyLine) {
        EXPECT_EQ(Text(editor.keyField), editor.record[static_cast<std::size_t>(editor.keyLine - 1)]);
      }
      Click(kReplace);
      // What the fields store may refuse a text that long; never as a line read in pieces.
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
    for (const std::size_t over : {1u, 48u, 748u}) {
      const std::size_t length = editor.longestWholeLine + over;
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

// A dialog that picks a record from a list to compute with, and the fields that show its lines.
struct LineField {
  int line;
  int field;
};
struct Reader {
  const char* what;
  RunFunction run;
  const char* norwegianFile;
  const char* englishFile;
  int keyLine;
  std::vector<LineField> shown;  // in line order
  Lines other;  // a record picked before
  Lines record;
};

const Reader kReaders[] = {
    {"electrochemistry's half cells", &RunElectrochemistryDialog, "dats/datfiles/atomdata/redox.dat",
     "dats/datfiles/atomdata/redox.dat", 1, {{1, 10284}, {8, 10288}},
     {"Cu+2 + 2e- > Cu", "Copper", "Kobber", "", "", "", "", "0.34", "25"},
     {"Zn+2 + 2e- > Zn", "Zinc", "Sink", "", "", "", "", "-0.76", "25"}},
    {"molecular calculator's names", &RunMolecularCalculatorDialog, "dats/datfiles/atomdata/nomolclc.dat",
     "dats/datfiles/atomdata/enmolclc.dat", 2, {{6, 10000}}, {"", "Metan", "", "", "", "CH4", "", "", ""},
     {"", "Vann", "", "", "", "H2O", "", "", ""}},
};

// The electrochemistry's half cells and the molecular calculator's names: the pick of a record with a line read
// in pieces up to the last line the dialog uses says so, and the fields keep what they showed; a long line
// after those lines, and one read whole, is said nothing of and the record is shown.
TEST_F(CutRecordLines, AreSaidWhereAListPicksARecordToComputeWith) {
  for (const Reader& reader : kReaders) {
    const auto lastUsed = static_cast<std::size_t>(reader.shown.back().line);
    for (std::size_t line = 0; line <= reader.record.size(); ++line) {
      for (const std::size_t length : {252u, 253u, 300u, 1000u}) {
        const int language = (line + length) % 2 == 0 ? kLanguageNorwegian : kLanguageEnglish;
        const std::string file = language == kLanguageEnglish ? reader.englishFile : reader.norwegianFile;
        SCOPED_TRACE(std::string("row: ") + reader.what + ", line " + std::to_string(line) + " of " +
                     std::to_string(length) + (language == kLanguageEnglish ? ", English" : ", Norwegian"));
        const SeparatedRecord picked = WithLineOf(reader.record, line, length);
        const Lines read = RecordAsRead(picked);
        const bool said = length > 252 && line <= lastUsed;
        WriteData(file, Join({picked.lines, reader.other}, picked.separator));
        SetLanguage(language);
        Open(reader.run);

        ClickListItem(kList, 1);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        ClickListItem(kList, 0);
        const std::string message =
            CutLineMessage(static_cast<int>(line), read[static_cast<std::size_t>(reader.keyLine)], language);
        EXPECT_EQ(TakeMessageBox(), said ? std::optional(message) : std::nullopt);
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        for (const LineField& shown : reader.shown) {
          const auto at = static_cast<std::size_t>(shown.line);
          EXPECT_EQ(Text(shown.field), said ? reader.other[at - 1] : read[at]) << "line " << shown.line;
        }
        Close();
      }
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
