// Two programs on one data folder and a pick in a list the other program changed: a double click on an entry
// that the other program (a trebin-script process) deleted since the list was read says so in a box, and the
// list then shows the file as it is, with the entry selected whose record the fields still show, in every list
// and record editor, the function plot and the ternary plot; so does a selection that loads a record, in the
// electrochemistry's half-cell list and the molecular calculator's name list (which shows no name: none is
// selected then).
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
#include "tests/support/second_program.h"

namespace {

constexpr int kList = 10120;

// Records between separator lines, each `lines` (up to `count` lines) with "KEY" replaced by its key.
std::string Records(const std::vector<std::string>& keys, const std::vector<std::string>& lines, std::size_t count) {
  std::string text = "\\\n";
  for (const std::string& key : keys) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::string line = i < lines.size() ? lines[i] : "";
      text += (line == "KEY" ? key : line) + "\n";
    }
    text += "\\\n";
  }
  return text;
}

std::string EntryGoneMessage(const std::string& file, int language) {
  if (language == kLanguageEnglish)
    return "FILE CHANGED\n\nThe file was changed elsewhere:\n" + file +
           "\n\nThe entry is no longer there;\nthe list has been read again.";
  return "FILEN ER ENDRET\n\nFilen ble endret et annet sted:\n" + file +
         "\n\nOppf\xF8ringen finnes ikke lenger;\nlisten er lest p\xE5 nytt.";
}

using PickedEntryGone = EveryEditorDialogTest;

TEST_F(PickedEntryGone, IsReportedAndTheListReadAgainInEveryEditor) {
  enum class Pick { DoubleClick, Click };
  struct Case {
    const char* what;
    RunFunction run;
    std::string openInOther;  // the other program's way from its main window to the file's editor
    const char* file;
    int keyField;  // where the record picked shows its key
    std::vector<std::string> record;
    std::size_t lines;
    Pick pick = Pick::DoubleClick;
    int selectedAfter = 1;  // the entry "Cc", whose record the fields show
    int language = kLanguageNorwegian;
  };
  const std::string openRedoxData = "menu 4006\nexpect-window REDOKS\nclick 10293\nexpect-window REDOXDAT\n";
  const std::string openFormulaNames =
      "menu 4003\nexpect-window MOLEKYLKALKULATOR\nclick 10312\nexpect-window MOLCLC2\n";
  const Case cases[] = {
      {"formula names", &RunFormulaNamesDialog, openFormulaNames, "dats/datfiles/atomdata/nomolclc.dat", 10167,
       {"", "KEY", "", "", "", "H2O"}, 9},
      {"REDOXDAT", &RunRedoxDataDialog, openRedoxData, "dats/datfiles/atomdata/redox.dat", 10165,
       {"KEY", "Zinc", "Sink", "", "", "", "", "-0.76", "25"}, 9},
      {"SOLUDATA", &RunSolubilityDataDialog, "menu 4007\nexpect-window SOLUPROD\nclick 100\nexpect-window SOLUDATA\n",
       "dats/datfiles/atomdata/solprod.dat", 10165,
       {"KEY", "Silver chloride", "S\xF8lvklorid", "", "", "Ag+", "Cl-", "1.77E-10", "25"}, 9, Pick::DoubleClick, 1,
       kLanguageEnglish},
      {"SYREKONST", &RunAcidBaseDataDialog, "menu 4008\nexpect-window SYREBASE\nclick 100\nexpect-window SYREKONST\n",
       "dats/datfiles/atomdata/acconst.dat", 10165,
       {"KEY", "Acetic acid", "Eddiksyre", "", "", "H3O+", "CH3COO-", "1.75E-05", "25"}, 9},
      {"TERMODATA", &RunThermoDataDialog,
       "menu 4005\nexpect-window TERMODYNAMIKK\nclick 10172\nexpect-window TERMODATA\n",
       "dats/datfiles/atomdata/thermody.dat", 10165,
       {"", "KEY", "Water", "Vann", "1", "-285.83", "-237.13", "69.95", "75.29"}, 9},
      {"dictionary", &RunDictionaryDialog, "menu 4014\nexpect-window ORDLISTE\n", "dats/datfiles/atomdata/nooliste.dat",
       10165, {"KEY", "", "Forklaring"}, 9},
      {"spectral experiments", &RunSpectroscopyDialog, "menu 4009\nexpect-window MASSSP\n",
       "dats/datfiles/atomdata/spectral.dat", 10167, {"KEY", "CH4", "1", "", "16 15", "3000", "", "0.9", "-2"}, 19},
      {"IR bands", &RunIrDataDialog, "menu 4009\nexpect-window MASSSP\nclick 10318\nexpect-window MASSIRDAT\n",
       "dats/datfiles/atomdata/noirdata.dat", 10167, {"KEY", "", "sterk", "1700", "1750"}, 19},
      {"MS fragments", &RunMsDataDialog, "menu 4009\nexpect-window MASSSP\nclick 10317\nexpect-window MASSMSDAT\n",
       "dats/datfiles/atomdata/nomsfrag.dat", 10165, {"KEY", "15.034821", "", "Metyl"}, 9},
      {"13C shifts", &RunNmrDataDialog, "menu 4009\nexpect-window MASSSP\nclick 10327\nexpect-window MASSNMR\n",
       "dats/datfiles/atomdata/nocnmr.dat", 10167, {"KEY", "keton", "5", "205"}, 49},
      {"function-plot data sets", &RunFuncPlotDialog, "menu 4010\nexpect-window FUNCPLOT\n",
       "dats/datfiles/atomdata/noplot.dat", 10167,
       {"KEY", "", "Tittel", "x", "y", "0", "10", "0", "5", "0110000000", "", "1", "1 2\a3 4", "", "", "x^2", "x+y"},
       19},
      {"ternary experiments", &RunTernaryPlotDialog, "menu 4012\nexpect-window TRIPLOT\n",
       "dats/datfiles/atomdata/notrplot.dat", 10167,
       {"KEY", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "000000000000", "H", "B", "V", "A", "B", "C",
        "10 20 x"},
       29},
      {"electrochemistry's half cells", &RunElectrochemistryDialog, openRedoxData, "dats/datfiles/atomdata/redox.dat",
       10284, {"KEY", "Zinc", "Sink", "", "", "", "", "-0.76", "25"}, 9, Pick::Click},
      {"molecular calculator's names", &RunMolecularCalculatorDialog, openFormulaNames,
       "dats/datfiles/atomdata/nomolclc.dat", 10000, {"", "KEY", "", "", "", "KEY"}, 9, Pick::Click, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteData(c.file, Records({"Aa", "Bb", "Cc"}, c.record, c.lines));
    SetLanguage(c.language);
    Open(c.run);
    const auto pick = [&](int index) {
      if (c.pick == Pick::Click) return ClickListItem(kList, index);
      DoubleClickListItem(kList, index);
    };
    pick(2);
    ASSERT_EQ(Text(c.keyField), "Cc");
    const SecondProgramRun other = RunSecondProgram(
        Home().path(), "expect-window \"TREBIN\"\n" + c.openInOther + "select 10120 1\nclick 10144\nquit\n");
    ASSERT_EQ(other.status, 0) << other.output;
    ASSERT_EQ(ReadData(c.file), Records({"Aa", "Cc"}, c.record, c.lines));

    pick(1);
    EXPECT_EQ(TakeMessageBox(), EntryGoneMessage(c.file, c.language));
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"Aa", "Cc"}));
    EXPECT_EQ(ListSelection(kList), c.selectedAfter);
    EXPECT_EQ(Text(c.keyField), "Cc");
    pick(0);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(c.keyField), "Aa");
    EXPECT_TRUE(Driver().PressKey("Escape"));
  }
}

}  // namespace
