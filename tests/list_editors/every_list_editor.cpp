#include "tests/list_editors/every_list_editor.h"

#include "calculators/balance_logic.h"
#include "calculators/molecular_calculator_logic.h"
#include "chemcore/language.h"
#include "plots/function_plot_data_set_logic.h"
#include "reference/dictionary_entries_logic.h"
#include "reference/spectral_experiments_logic.h"
#include "reference/spectrum_reference_editors_logic.h"
#include "solution/acid_constants_logic.h"
#include "solution/redox_data_logic.h"
#include "solution/solubility_data_logic.h"
#include "solution/thermo_data_logic.h"
#include "solution/thermochemistry_logic.h"

std::vector<NamedListEditor> EveryListEditor() {
  return {
      {"stored equations", StoredEquationEditorConfig()},
      {"formula names", NamedFormulaEditorConfig()},
      {"REDOXDAT", RedoxDataEditorConfig()},
      {"SOLUDATA", SolubilityDataEditorConfig()},
      {"SYREKONST", AcidConstantsEditorConfig()},
      {"TERMODATA", ThermoDataEditorConfig()},
      {"thermochemistry equations", ThermoEquationEditorConfig()},
      {"dictionary", DictionaryEditorConfig(kLanguageNorwegian)},
      {"spectral experiments", SpectralExperimentEditorConfig()},
      {"IR bands", IrBandEditorConfig(kLanguageEnglish)},
      {"MS fragments", MsFragmentEditorConfig(kLanguageNorwegian)},
      {"NMR shifts", NmrShiftEditorConfig(kLanguageEnglish, 1)},
      {"function-plot data sets", PlotDataSetEditorConfig(kLanguageNorwegian)},
  };
}
