// What the presses after a refused one do, in every list and record editor: the other program deleted,
// renamed or changed the entry the user chose, or the save failed; each press after that changes the entry
// the user chose or is refused, so that the file holds exactly what both programs saved. No press lands on
// another entry.
#include <sys/stat.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "plots/function_plot_run.h"
#include "plots/ternary_run_function.h"
#include "reference/spectroscopy_run_functions.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/equilibria_run_functions.h"
#include "solution/thermochemistry_run_functions.h"
#include "tests/list_editors/every_editor_dialog_fixture.h"
#include "tests/support/without_permission_override.h"

namespace {

using Lines = std::vector<std::string>;

constexpr int kList = 10120;
constexpr char kFolder[] = "dats/datfiles/atomdata";

struct Buttons {
  int after, replace, remove;
};
constexpr Buttons kRecordButtons{10174, 10179, 10144};
constexpr Buttons kEquationButtons{10149, 10179, 10145};

// The keys of a test: the file holds the first three, the user picks the third; the other program renames it
// to the fourth; the user's Replace renames it to the fifth, the user's Add stores the sixth.
using Keys = std::array<std::string, 6>;
const Keys kFormulas = {"Na", "Mg", "Ca", "Cd", "Co", "Fe"};

struct Editor {
  const char* what;
  RunFunction run;
  const char* file;
  int keyField;
  Lines record;     // lines 1, 2, ... with "KEY" where the key stands; none for a line list
  int changedLine;  // a line without the key that the other program changes
  std::string changedText = "Endret";
  Buttons buttons = kRecordButtons;
  int spectrumKind = 4;
  int language = kLanguageNorwegian;
  Keys keys = kFormulas;
};

Lines Padded(Lines lines, std::size_t count) {
  lines.resize(count);
  return lines;
}

const Editor kEditors[] = {
    {"stored equations", &RunBalanceDialog, "dats/datfiles/atomdata/balequ.dat", 10006, {}, 0, "", kEquationButtons},
    {"thermochemistry equations", &RunThermochemistryDialog, "dats/datfiles/atomdata/thermequ.dat", 10006, {}, 0, "",
     kEquationButtons},
    {"formula names", &RunFormulaNamesDialog, "dats/datfiles/atomdata/nomolclc.dat", 10167,
     {"", "KEY", "", "", "", "H2O", "", "", ""}, 6, "CH4"},
    {"REDOXDAT", &RunRedoxDataDialog, "dats/datfiles/atomdata/redox.dat", 10165,
     {"KEY", "Zinc", "Sink", "", "", "", "", "-0.76", "25"}, 2, "Endret", kRecordButtons, 4, kLanguageEnglish},
    {"SOLUDATA", &RunSolubilityDataDialog, "dats/datfiles/atomdata/solprod.dat", 10165,
     {"KEY", "Silver chloride", "S\xF8lvklorid", "", "", "Ag+", "Cl-", "1.77E-10", "25"}, 3, "Endret", kRecordButtons, 4,
     kLanguageNorwegian, {"AgCl", "ClAg", "Ag1Cl", "AgCl1", "Ag1Cl1", "(AgCl)"}},
    {"SYREKONST", &RunAcidBaseDataDialog, "dats/datfiles/atomdata/acconst.dat", 10165,
     {"KEY", "Acetic acid", "Eddiksyre", "", "", "H3O+", "CH3COO-", "1.75E-05", "25"}, 3, "Endret", kRecordButtons, 4,
     kLanguageNorwegian, {"CH3COOH", "CH3CO2H", "C2H4O2", "C2O2H4", "H4C2O2", "HC2H3O2"}},
    {"TERMODATA", &RunThermoDataDialog, "dats/datfiles/atomdata/thermody.dat", 10165,
     {"", "KEY", "Water", "Vann", "1", "-285.83", "-237.13", "69.95", "75.29"}, 4, "Endret", kRecordButtons, 4,
     kLanguageNorwegian, {"Na(s)", "Mg(s)", "Ca(s)", "Cd(s)", "Co(s)", "Fe(s)"}},
    {"dictionary", &RunDictionaryDialog, "dats/datfiles/atomdata/nooliste.dat", 10165, Padded({"KEY", "", "Forklaring"}, 9),
     3},
    {"spectral experiments", &RunSpectroscopyDialog, "dats/datfiles/atomdata/spectral.dat", 10167,
     Padded({"KEY", "CH4", "1", "", "16 15", "3000", "", "0.9", "-2"}, 19), 2, "C2H6"},
    {"IR bands", &RunIrDataDialog, "dats/datfiles/atomdata/noirdata.dat", 10167,
     Padded({"KEY", "", "sterk", "1700", "1750"}, 19), 3},
    {"MS fragments", &RunMsDataDialog, "dats/datfiles/atomdata/nomsfrag.dat", 10165,
     Padded({"KEY", "15.034821", "", "Metyl"}, 9), 4},
    {"1H shifts", &RunNmrDataDialog, "dats/datfiles/atomdata/nohnmr.dat", 10167,
     Padded({"KEY", "aldehyd", "5", "9.8"}, 49), 2, "Endret", kRecordButtons, 3},
    {"13C shifts", &RunNmrDataDialog, "dats/datfiles/atomdata/nocnmr.dat", 10167, Padded({"KEY", "keton", "5", "205"}, 49),
     2},
    {"function-plot data sets", &RunFuncPlotDialog, "dats/datfiles/atomdata/noplot.dat", 10167,
     {"KEY", "", "Tittel", "x", "y", "0", "10", "0", "5", "0110000000", "", "1", "1 2\a3 4", "", "", "x^2", "x+y", "",
      ""},
     3},
    {"ternary experiments", &RunTernaryPlotDialog, "dats/datfiles/atomdata/notrplot.dat", 10167,
     {"KEY", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "000000000000", "H", "B", "V", "A", "B", "C", "10 20 x",
      "", "", "", "", "", "", "", "", "", ""},
     13},
};

// The entries `keys` in the editor's layout; record `changed` holds "Endret" on the editor's changed line.
std::string Entries(const Editor& editor, const Lines& keys, const std::string& changed = {}) {
  std::string text = editor.record.empty() ? "" : "\\\n";
  for (const std::string& key : keys) {
    if (editor.record.empty()) {
      text += key + "\n";
      continue;
    }
    for (std::size_t line = 0; line < editor.record.size(); ++line) {
      const std::string& stored = editor.record[line];
      const bool changes = key == changed && static_cast<int>(line) + 1 == editor.changedLine;
      text += (stored == "KEY" ? key : changes ? editor.changedText : stored) + "\n";
    }
    text += "\\\n";
  }
  return text;
}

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
  // Opens the editor on the first three keys and picks the third.
  void OpenAndPickTheThird(const Editor& editor) {
    const Keys& k = editor.keys;
    WriteData(editor.file, Entries(editor, {k[0], k[1], k[2]}));
    SetLanguage(editor.language);
    Driver().Call([kind = editor.spectrumKind] { SpectrumKind = kind; });
    Open(editor.run);
    if (editor.record.empty()) {
      ClickListItem(kList, 2);
    } else {
      DoubleClickListItem(kList, 2);
    }
    ASSERT_EQ(TakeMessageBox(), std::nullopt);
    ASSERT_EQ(Text(editor.keyField), k[2]);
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
  for (const Editor& editor : kEditors) {
    const Keys& k = editor.keys;
    for (const Other other : {Other::Deletes, Other::Renames, Other::Changes}) {
      for (const Press press : {Press::Replace, Press::Delete, Press::Add}) {
        const char* otherName = other == Other::Deletes ? "deletes" : other == Other::Renames ? "renames" : "changes";
        SCOPED_TRACE(std::string(editor.what) + ": the other program " + otherName + " it, then " + PressName(press));
        ASSERT_NO_FATAL_FAILURE(OpenAndPickTheThird(editor));
        // A line list's entry is its key: changing it renames it.
        const bool changes = other == Other::Changes && !editor.record.empty();
        const std::string saved = other == Other::Deletes ? Entries(editor, {k[0], k[1]})
                                  : changes               ? Entries(editor, {k[0], k[1], k[2]}, k[2])
                                                          : Entries(editor, {k[0], k[1], k[3]});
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
          EXPECT_EQ(ReadData(editor.file), press == Press::Replace ? saved : Entries(editor, {k[0], k[1]}));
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
  for (const Editor& editor : kEditors) {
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
      const Buttons& b = editor.buttons;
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
