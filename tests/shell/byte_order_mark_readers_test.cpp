// Every data file the program reads, as shipped and with a UTF-8 byte-order mark in front (as editors of other
// systems save it): what its reader gives the window that shows it is the same, first record included.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calculators/balance_logic.h"
#include "calculators/calculator_constants_logic.h"
#include "calculators/molecular_calculator_logic.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "chemcore/record_list_editor.h"
#include "molview/pdb_reader_logic.h"
#include "molview/viewer_params_logic.h"
#include "plots/function_plot_data_set_logic.h"
#include "plots/ternary_experiment_logic.h"
#include "ptable/element_data_files.h"
#include "reference/database_engine_logic.h"
#include "reference/database_index_logic.h"
#include "reference/dictionary_entries_logic.h"
#include "reference/qualitative_analysis_logic.h"
#include "reference/quick_edit_logic.h"
#include "reference/spectral_experiments_logic.h"
#include "reference/spectrum_reference_editors_logic.h"
#include "reference/spectrum_reference_files_logic.h"
#include "solution/acid_constants_logic.h"
#include "solution/redox_data_logic.h"
#include "solution/solubility_data_logic.h"
#include "solution/solubility_product_logic.h"
#include "solution/thermo_data_logic.h"
#include "solution/thermochemistry_logic.h"
#include "solution/weak_acid_base_dialog_logic.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMark[] = "\xEF\xBB\xBF";

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += text + "|";
  return joined + "\n";
}

template <std::size_t N>
std::string Joined(const std::array<std::string, N>& texts) {
  return Joined(std::vector<std::string>(texts.begin(), texts.end()));
}

// What a list editor shows: its list, and the record of the entry it selects (the first) when picked.
std::string EditorShows(const RecordListEditorConfig& config) {
  const RecordListEditor editor(config);
  StringListModel list;
  const int error = editor.Load(list);
  std::string shown = std::to_string(error) + ": " + Joined(list.Entries());
  if (config.layout == ListFileLayout::RecordFile) {
    const RecordListEditor::Picked picked = editor.Pick(list, config.recordLines, "");
    shown += Joined(picked.lines.value_or(std::vector<std::string>{})) + picked.message + picked.cutLineMessage;
  }
  return shown;
}

std::string PhrasesShown(const char* file) { return Joined(PhraseListFile({}, file).Load()); }

std::string DatabaseShows(int languageCode) {
  ChemDbContext context;
  context.languageCode = languageCode;
  std::vector<std::string> names;
  ReadChemRecordNames(context, [&names](std::string_view name) { names.emplace_back(name); });
  std::string shown = Joined(names);
  ChemDbCursor cursor;
  ChemRecord record;
  if (ShowFirstChemRecord(context, cursor, record)) shown += cursor.fileName + ": " + Joined(record.slots);
  if (ShowNextDataFile(context, cursor, record)) shown += cursor.fileName + ": " + Joined(record.slots);
  return shown;
}

std::string PdbShows(const char* file) {
  const ViewerParams params = LoadViewerParams("dats/mwpara.dat", kLanguageEnglish);
  MoleculeData molecule;
  ReadPdbFile(file, "Viewer", params.elements, molecule);
  return std::to_string(molecule.atomRecordCount) + molecule.infoText + molecule.statisticsText;
}

struct Reader {
  const char* file;  // under the source tree and the working folder
  std::function<std::string()> shown;
  int language = kLanguageNorwegian;
};

const Reader kReaders[] = {
    {"dats/datfiles/atomdata/balequ.dat", [] { return EditorShows(StoredEquationEditorConfig()); }},
    {"dats/datfiles/atomdata/thermequ.dat", [] { return EditorShows(ThermoEquationEditorConfig()); }},
    {"dats/datfiles/atomdata/nomolclc.dat", [] { return EditorShows(NamedFormulaEditorConfig()); }},
    {"dats/datfiles/atomdata/enmolclc.dat", [] { return EditorShows(NamedFormulaEditorConfig()); }, kLanguageEnglish},
    {"dats/datfiles/atomdata/redox.dat", [] { return EditorShows(RedoxDataEditorConfig()); }},
    {"dats/datfiles/atomdata/solprod.dat",
     [] {
       SolubilityProductForm form;
       LoadSolubilityRecord(form, "Al(OH)3", {});
       const SolubilityCalculation calculation = CalculateSolubility(form, {});
       return EditorShows(SolubilityDataEditorConfig()) + calculation.form.resultKsp + Joined(calculation.messages);
     }},
    {"dats/datfiles/atomdata/acconst.dat",
     [] {
       WeakAcidBaseForm form;
       LoadWeakAcidBaseRecord(form, "CH3COOH", {});
       const WeakAcidBaseCalculation calculation = CalculateWeakAcidBase(form, {});
       return EditorShows(AcidConstantsEditorConfig()) + calculation.form.resultPH + Joined(calculation.messages);
     }},
    {"dats/datfiles/atomdata/thermody.dat",
     [] {
       const ThermoResult result = CalculateThermochemistry("H2(g)+O2(g)>H2O(l)", 1, 10, 20);
       return EditorShows(ThermoDataEditorConfig()) + result.equation + result.table + result.enthalpy;
     }},
    {"dats/datfiles/atomdata/nooliste.dat", [] { return EditorShows(DictionaryEditorConfig(kLanguageNorwegian)); }},
    {"dats/datfiles/atomdata/enoliste.dat", [] { return EditorShows(DictionaryEditorConfig(kLanguageEnglish)); },
     kLanguageEnglish},
    {"dats/datfiles/atomdata/spectral.dat", [] { return EditorShows(SpectralExperimentEditorConfig()); }},
    {"dats/datfiles/atomdata/noirdata.dat",
     [] {
       const auto bands = LoadIrBands("dats/datfiles/atomdata/noirdata.dat");
       return EditorShows(IrBandEditorConfig(kLanguageNorwegian)) + std::to_string(bands.size()) +
              (bands.empty() ? "" : bands[0].assignment + std::to_string(bands[0].lower[0]));
     }},
    {"dats/datfiles/atomdata/enirdata.dat", [] { return EditorShows(IrBandEditorConfig(kLanguageEnglish)); },
     kLanguageEnglish},
    {"dats/datfiles/atomdata/nomsfrag.dat",
     [] {
       const auto fragments = LoadMsFragments("dats/datfiles/atomdata/nomsfrag.dat");
       return EditorShows(MsFragmentEditorConfig(kLanguageNorwegian)) + std::to_string(fragments.size()) +
              (fragments.empty() ? "" : fragments[0].formula);
     }},
    {"dats/datfiles/atomdata/enmsfrag.dat", [] { return EditorShows(MsFragmentEditorConfig(kLanguageEnglish)); },
     kLanguageEnglish},
    {"dats/datfiles/atomdata/nohnmr.dat",
     [] {
       const auto shifts = LoadNmrShifts("dats/datfiles/atomdata/nohnmr.dat");
       return EditorShows(NmrShiftEditorConfig(kLanguageNorwegian, 3)) + std::to_string(shifts.size()) +
              (shifts.empty() ? "" : shifts[0].assignment);
     }},
    {"dats/datfiles/atomdata/enhnmr.dat", [] { return EditorShows(NmrShiftEditorConfig(kLanguageEnglish, 3)); },
     kLanguageEnglish},
    {"dats/datfiles/atomdata/nocnmr.dat", [] { return EditorShows(NmrShiftEditorConfig(kLanguageNorwegian, 4)); }},
    {"dats/datfiles/atomdata/encnmr.dat", [] { return EditorShows(NmrShiftEditorConfig(kLanguageEnglish, 4)); },
     kLanguageEnglish},
    {"dats/datfiles/atomdata/noplot.dat", [] { return EditorShows(PlotDataSetEditorConfig(kLanguageNorwegian)); }},
    {"dats/datfiles/atomdata/enplot.dat", [] { return EditorShows(PlotDataSetEditorConfig(kLanguageEnglish)); },
     kLanguageEnglish},
    {"dats/datfiles/atomdata/notrplot.dat",
     [] {
       const TernaryExperimentFile file(kLanguageNorwegian);
       const auto first = file.Find("Eksempel: eddiksyre/kloroform/vann");
       return Joined(file.Names()) + (first ? first->name + Joined(first->sideTexts) + Joined(first->dataTexts) : "none");
     }},
    {"dats/datfiles/atomdata/entrplot.dat", [] { return Joined(TernaryExperimentFile(kLanguageEnglish).Names()); },
     kLanguageEnglish},
    {"dats/datfiles/atomdata/clcconst.dat",
     [] {
       const std::string shown = Joined(LoadCalculatorConstantList());
       return shown + Joined(CalcConstantValues);
     }},
    {"dats/datfiles/atomdata/nounorg1.dat",
     [] { return Joined(LoadQualAnalysisPages("dats/datfiles/atomdata/nounorg1.dat")); }},
    {"dats/datfiles/atomdata/enunorg1.dat",
     [] { return Joined(LoadQualAnalysisPages("dats/datfiles/atomdata/enunorg1.dat")); }, kLanguageEnglish},
    {"dats/datfiles/atomdata/uanalys1.dat",
     [] {
       const SolubilityTable table = LoadSolubilityTable(kSolubilityTableFile, kLanguageNorwegian);
       return Joined(table.cells[0]) + Joined(table.texts);
     }},
    {"dats/datfiles/atomdef/ngrstoff.dat", [] { return Joined(ReadElementHistory(1, 78)); }},
    {"dats/datfiles/atomdef/egrstoff.dat", [] { return Joined(ReadElementHistory(1, 78)); }, kLanguageEnglish},
    {"dats/datfiles/atomdef/isotope.dat", [] { return Joined(ReadIsotopeNmrRecord("H[1]")); }},
    {"dats/datfiles/atomdef/suscept.dat",
     [] { return Joined(ReadSusceptibilityRecord(1)) + Joined(ReadSusceptibilityRecord(26)); }},
    {"dats/datfiles/atomdef/uisotope.dat", [] { return Joined(ReadScrambledElementRecord(kUnstableIsotopeFile, 1)); }},
    {"dats/datfiles/atomdef/decay.dat", [] { return Joined(ReadScrambledElementRecord(kDecayFile, 1)); }},
    {"dats/datfiles/fastedit/rsetn.dat", [] { return PhrasesShown("rsetn.dat"); }},
    {"dats/datfiles/fastedit/ssetn.dat", [] { return PhrasesShown("ssetn.dat"); }},
    {"dats/datfiles/fastedit/fare.dat", [] { return PhrasesShown("fare.dat"); }},
    {"dats/datfiles/fastedit/hfare.dat", [] { return PhrasesShown("hfare.dat"); }},
    {"dats/datfiles/fastedit/lagring.dat", [] { return PhrasesShown("lagring.dat"); }},
    {"dats/datfiles/fastedit/destruer.dat", [] { return PhrasesShown("destruer.dat"); }},
    {"dats/datfiles/fastedit/fhjelp.dat", [] { return PhrasesShown("fhjelp.dat"); }},
    {"dats/datfiles/fastedit/bfare.dat", [] { return PhrasesShown("bfare.dat"); }},
    {"dats/datfiles/fastedit/ftiltak.dat", [] { return PhrasesShown("ftiltak.dat"); }},
    // The data sheet's hazard lists, as its window reads them.
    {"dats/datfiles/fastedit/fsybrann.dat",
     [] { return Joined(ReadListFileLines("dats/datfiles/fastedit/fsybrann.dat").value_or(std::vector<std::string>{})); }},
    {"dats/datfiles/fastedit/fsyhelse.dat",
     [] { return Joined(ReadListFileLines("dats/datfiles/fastedit/fsyhelse.dat").value_or(std::vector<std::string>{})); }},
    {"dats/datfiles/fastedit/fsymiljo.dat",
     [] { return Joined(ReadListFileLines("dats/datfiles/fastedit/fsymiljo.dat").value_or(std::vector<std::string>{})); }},
    {"dats/opendats.dat", [] { return Joined(ReadDatabaseIndex({}, kLanguageNorwegian)) + DatabaseShows(kLanguageNorwegian); }},
    {"dats/kjemdb/uorganisk.dat", [] { return DatabaseShows(kLanguageNorwegian); }},
    {"dats/kjemdb/organisk.dat", [] { return DatabaseShows(kLanguageEnglish); }, kLanguageEnglish},
    {"dats/mwpara.dat",
     [] {
       const ViewerParams params = LoadViewerParams("dats/mwpara.dat", kLanguageNorwegian);
       std::string shown = params.pdbFolder + std::to_string(params.elements.size());
       for (const ViewerElement& element : params.elements) shown += element.symbol + element.name;
       return shown + PdbShows("dats/pdb/water.pdb");
     }},
    // A file the user picks.
    {"dats/pdb/water.pdb", [] { return PdbShows("dats/pdb/water.pdb"); }},
    {"dats/pdb/caffeine.pdb", [] { return PdbShows("dats/pdb/caffeine.pdb"); }},
};

class ByteOrderMarkReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(SourceDir() / "dats", home_.path() / "dats", fs::copy_options::recursive);
    fs::current_path(home_.path());
  }
  void TearDown() override {
    fs::current_path(start_);
    LanguageCode = kLanguageNorwegian;
  }

  TempDir home_;
  const fs::path start_ = fs::current_path();
};

TEST_F(ByteOrderMarkReaders, EveryReaderTakesAMarkAtTheStartAsNothing) {
  for (const Reader& reader : kReaders) {
    SCOPED_TRACE(reader.file);
    LanguageCode = reader.language;
    const std::string shipped = home_.Read(reader.file);
    const std::string plain = reader.shown();
    home_.Write(reader.file, kMark + shipped);
    EXPECT_EQ(reader.shown(), plain);
    home_.Write(reader.file, shipped);
  }
}

}  // namespace
