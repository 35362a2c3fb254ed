// Every list and record editor and a record whose lines without a field in the
// dialog hold text, and which holds lines after its last (a hand-edited or
// imported file): Replace of the shown record keeps those lines as the file
// holds them.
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

namespace {

constexpr int kList = 10120, kReplace = 10179;

// One record between separators: `fields` on their lines, "held N" on each line N of `withoutField`, then
// two lines after the record's last.
std::string Record(std::vector<std::string> fields, std::size_t count, const std::vector<int>& withoutField) {
  fields.resize(count);
  for (const int line : withoutField) fields[static_cast<std::size_t>(line - 1)] = "held " + std::to_string(line);
  fields.insert(fields.end(), {"after the last", ""});
  std::string text = "\\\n";
  for (const std::string& line : fields) text += line + "\n";
  return text + "\\\n";
}

using LinesWithoutField = EveryEditorDialogTest;

TEST_F(LinesWithoutField, KeepWhatTheRecordHoldsOnReplace) {
  struct Case {
    const char* what;
    RunFunction run;
    const char* file;
    std::string content;
  };
  const Case cases[] = {
      {"formula names", &RunFormulaNamesDialog, "dats/datfiles/atomdata/nomolclc.dat",
       Record({"", "Vann", "", "", "", "H2O"}, 9, {1, 3, 4, 5, 7, 8, 9})},
      {"REDOXDAT", &RunRedoxDataDialog, "dats/datfiles/atomdata/redox.dat",
       Record({"Zn+2 + 2e- > Zn", "Zinc", "Sink", "", "", "", "", "-0.76", "25"}, 9, {4, 5, 6, 7})},
      {"SOLUDATA", &RunSolubilityDataDialog, "dats/datfiles/atomdata/solprod.dat",
       Record({"AgCl", "Silver chloride", "S\xF8lvklorid", "", "", "Ag+", "Cl-", "1.77E-10", "25"}, 9, {4})},
      {"SYREKONST", &RunAcidBaseDataDialog, "dats/datfiles/atomdata/acconst.dat",
       Record({"CH3COOH", "Acetic acid", "Eddiksyre", "", "", "H3O+", "CH3COO-", "1.75E-05", "25"}, 9, {4, 5})},
      {"TERMODATA", &RunThermoDataDialog, "dats/datfiles/atomdata/thermody.dat",
       Record({"", "H2O(l)", "Water", "Vann", "1", "-285.83", "-237.13", "69.95", "75.29"}, 9, {1})},
      {"dictionary", &RunDictionaryDialog, "dats/datfiles/atomdata/nooliste.dat",
       Record({"Ord", "", "Forklaring"}, 9, {2, 4, 5, 6, 7, 8, 9})},
      {"spectral experiments", &RunSpectroscopyDialog, "dats/datfiles/atomdata/spectral.dat",
       Record({"Metan", "CH4", "1", "", "16 15", "3000", "", "0.9", "-2"}, 19,
              {4, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})},
      {"IR bands", &RunIrDataDialog, "dats/datfiles/atomdata/noirdata.dat",
       Record({"Keton", "", "sterk", "1700", "1750"}, 19, {2})},
      {"MS fragments", &RunMsDataDialog, "dats/datfiles/atomdata/nomsfrag.dat",
       Record({"CH3", "15.034821", "", "Metyl"}, 9, {3, 5, 6, 7, 8, 9})},
      {"13C shifts", &RunNmrDataDialog, "dats/datfiles/atomdata/nocnmr.dat",
       Record({"C=O", "keton", "5", "205"}, 49, {49})},
      {"function-plot data sets", &RunFuncPlotDialog, "dats/datfiles/atomdata/noplot.dat",
       Record({"Sett", "", "Tittel", "x", "y", "0", "10", "0", "5", "0110000000", "", "1", "1 2\a3 4", "", "", "x^2",
               "x+y"},
              19, {2, 11, 14, 15, 18, 19})},
      {"ternary experiments", &RunTernaryPlotDialog, "dats/datfiles/atomdata/notrplot.dat",
       Record({"Forsok", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "000000000000", "H", "B", "V", "A", "B", "C",
               "10 20 x"},
              29, {23, 28, 29})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteData(c.file, c.content);
    SetLanguage(kLanguageNorwegian);
    Open(c.run);
    DoubleClickListItem(kList, 0);
    Click(kReplace);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(ReadData(c.file), c.content);
    EXPECT_TRUE(Driver().PressKey("Escape"));
  }
}

}  // namespace
