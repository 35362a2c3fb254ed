#include "tests/list_editors/every_editor_dialog.h"

#include "calculators/run_functions.h"
#include "plots/function_plot_run.h"
#include "plots/ternary_run_function.h"
#include "reference/spectroscopy_run_functions.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/equilibria_run_functions.h"
#include "solution/thermochemistry_run_functions.h"

namespace {

using Lines = EditorDialog::Lines;

Lines Padded(Lines lines, std::size_t count) {
  lines.resize(count);
  return lines;
}

}  // namespace

const std::vector<EditorDialog> kEditorDialogs = {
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

std::string EditorFile(const EditorDialog& editor, int language) {
  std::string file = editor.file;
  const std::size_t name = file.rfind('/') + 1;
  if (language == kLanguageEnglish && file.compare(name, 2, "no") == 0) file.replace(name, 2, "en");
  return file;
}

std::string EditorEntries(const EditorDialog& editor, const Lines& keys, const std::string& changed) {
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
