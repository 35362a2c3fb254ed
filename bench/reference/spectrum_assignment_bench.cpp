// The spectroscopy dialog's Calculate without its window: the report of each shipped demonstration experiment
// in both mass-spectrum modes, and composition searches: the costliest one found under the work cap, and
// other shapes. The costliest search also runs through the dialog: Calculate pressed through the headless
// driver to the report shown and painted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/paint_check.h"
#include "bench/support/scratch_folder.h"
#include "base/numbers.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "platform/afx/wnd.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "reference/spectral_experiments_logic.h"
#include "reference/spectroscopy_run_functions.h"
#include "reference/spectrum_assignment_logic.h"

namespace {

const std::filesystem::path kSource = TREBIN_SOURCE_DIR;

std::vector<SpectralExperiment> Demonstrations() {
  std::vector<SpectralExperiment> experiments;
  const auto lines = ReadListFileLines(kSource / "dats/datfiles/atomdata/spectral.dat");
  if (!lines) return experiments;
  for (const FileRecord& record : SplitRecords(*lines).records) {
    std::vector<std::string> numbered{record.separator};
    numbered.insert(numbered.end(), record.lines.begin(), record.lines.end());
    experiments.push_back(SpectralExperimentFromLines(numbered));
  }
  return experiments;
}

void Calculate(benchmark::State& state) {
  const SpectralExperiment experiment = Demonstrations().at(static_cast<std::size_t>(state.range(0)));
  const SpectrumRequest request{experiment.tolerance,     experiment.formula,     experiment.massPeaks,
                                experiment.infraredPeaks, experiment.protonPeaks, experiment.carbonPeaks,
                                {1, 1, 1}};
  const SpectrumOptions options{state.range(1) == 1, true, 1, kLanguageEnglish};
  state.SetLabel(experiment.name + (options.compositionSearch ? ", composition search" : ", fragment file"));
  for (auto _ : state) benchmark::DoNotOptimize(AssignSpectrumPeaks(request, options, kSource));
}
BENCHMARK(Calculate)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// The line of a search that the work cap stopped, in either language.
bool WorkCapReached(const std::string& report) {
  return report.find("work limit reached") != std::string::npos ||
         report.find("arbeidsgrensen er n\xE5" "dd") != std::string::npos;
}

// A peptide above 2 kDa with sulfur at the masses of M and M - CH3: 78 million combinations, of which the
// pruning leaves a few hundred thousand blocks and sums to look at; each peak finds its one formula.
void CompositionSearchPeptide(benchmark::State& state) {
  const SpectrumRequest request{"20", "C[12]100H[1]200N[14]30O[16]30S[32]3", "2397.4209 2382.3974", "", "", "",
                                {1, 1, 1}};
  const SpectrumOptions options{true, true, 100, kLanguageEnglish};
  std::string report;
  for (auto _ : state) report = AssignSpectrumPeaks(request, options, kSource);
  if (WorkCapReached(report) || report.find("S[32]3") == std::string::npos)
    state.SkipWithError("the search did not find the formulas");
}
BENCHMARK(CompositionSearchPeptide)->Unit(benchmark::kMillisecond);

// The costliest search of one peak under the cap found: 66 single D groups with a charge of -45573 (the
// removed electrons weigh 25 u) bring the partial sums of the first groups' combinations around the peak 50.2,
// so the blocks of combinations reach the window, and the window (tolerance 10 electron masses) falls between
// the masses, so no line ends the search early: every listed partial sum is compared until the cap of
// 50,000,000 units of work (blocks entered, partial sums and combinations looked at) stops the peak.
void CompositionSearchWorstCase(benchmark::State& state) {
  const SpectrumRequest request{"10", std::string(66, 'D') + "-45573", "50.2", "", "", "", {1, 1, 1}};
  const SpectrumOptions options{true, false, 100, kLanguageEnglish};
  std::string report;
  for (auto _ : state) report = AssignSpectrumPeaks(request, options, kSource);
  if (!WorkCapReached(report)) state.SkipWithError("the search did not reach its cap");
}
BENCHMARK(CompositionSearchWorstCase)->Unit(benchmark::kMillisecond);

constexpr int kReport = 10313, kMassPeaks = 10314, kFormula = 10315, kTolerance = 10316, kCalculate = 10260;

// The report's line of a search stopped, or a peak not searched, for the press's time, in either language.
bool LeftForTime(const std::string& report) {
  return report.find("left for time") != std::string::npos ||
         report.find("latt ligge av tidshensyn") != std::string::npos;
}

// A composition search as the user meets it: the fields of the dialog filled, Calculate pressed through the
// driver, the report shown and painted; `check` looks at the last report.
void PressCalculateInDialog(benchmark::State& state, const std::string& tolerance, const std::string& formula,
                            const std::string& peaks, bool (*check)(const std::string& report), const char* fault) {
  ScratchFolder folder;
  folder.CopyFrom(TREBIN_SOURCE_DIR, {"dats/datfiles/atomdata/spectral.dat"});
  UiDriver driver(&RunEmptyFrameApp);
  bool ready = driver.Do([] { RunSpectroscopyDialog(CWnd::GetActiveWindow()); });
  const std::pair<int, std::string> inputs[] = {{kTolerance, tolerance}, {kFormula, formula}, {kMassPeaks, peaks}};
  for (const auto& input : inputs) {
    HWND field = driver.Control(input.first);
    ready = ready && field && driver.Do([field, &input] { SetWindowText(field, input.second.c_str()); });
  }
  if (!ready) return state.SkipWithError(driver.error().c_str());
  HWND report = driver.Control(kReport);
  {
    PaintCheck painted(state, [&driver] { return driver.Call([] { return PaintCallCount(); }); });
    for (auto _ : state) driver.ClickControl(kCalculate);
  }
  if (!check(driver.Text(report))) state.SkipWithError(fault);
  driver.PressKey("Escape");
}

// The costliest search of one peak, through the dialog.
void CompositionSearchWorstCaseThroughDialog(benchmark::State& state) {
  PressCalculateInDialog(state, "10", std::string(66, 'D') + "-45573", "50.2", WorkCapReached,
                         "the search did not reach its cap");
}
BENCHMARK(CompositionSearchWorstCaseThroughDialog)->Unit(benchmark::kMillisecond);

// The peaks of one press: `count` of them from `first`, `step` apart, written with `decimals` decimals.
std::string PeakList(double first, double step, int count, int decimals) {
  std::string text;
  for (int i = 0; i < count; ++i) text += FormatPrintf("%.*f ", decimals, first + i * step);
  return text;
}

// One press of the costliest composition searches found, through the dialog: 1-hexadecanol written out (34
// groups) at tolerance 1 with 32 peaks from 15.02 to 232.40, most of which reach the work cap alone; the
// formula C2936H4624N786O889S41 at tolerance 0.0001 with 12 and 40 peaks over its mass range, whose units of
// work cost the most. The press's budget leaves the rest for time.
void CompositionPressWorstThroughDialog(benchmark::State& state) {
  std::string hexadecanol = "CH3";
  for (int i = 0; i < 14; ++i) hexadecanol += "CH2";
  hexadecanol += "CH2OH";
  const std::string protein = "C2936H4624N786O889S41";
  const struct {
    const char* label;
    std::string formula;
    const char* tolerance;
    std::string peaks;
  } presses[] = {{"1-hexadecanol written out, 32 peaks", hexadecanol, "1", PeakList(15.02, 7.0123, 32, 2)},
                 {"C2936H4624N786O889S41, 12 peaks", protein, "0.0001", PeakList(5003, 5000, 12, 0)},
                 {"C2936H4624N786O889S41, 40 peaks", protein, "0.0001", PeakList(1607, 1600, 40, 0)}};
  const auto& press = presses[state.range(0)];
  state.SetLabel(press.label);
  PressCalculateInDialog(state, press.tolerance, press.formula, press.peaks, LeftForTime,
                         "no peak was left for time");
}
BENCHMARK(CompositionPressWorstThroughDialog)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A charge that outweighs the groups: 66 single H groups and -9999999999 in the 78-character formula,
// tolerance 0 (an empty window) and the peak in the middle. The costliest case while blocks were passed over
// only outside a rounding margin (wider here than all the groups weigh), when every combination was summed
// until the cap ended the peak.
void CompositionSearchHugeCharge(benchmark::State& state) {
  const SpectrumRequest request{"0", std::string(66, 'H') + "-9999999999", "5485753.25", "", "", "", {1, 1, 1}};
  const SpectrumOptions options{true, false, 100, kLanguageEnglish};
  for (auto _ : state) benchmark::DoNotOptimize(AssignSpectrumPeaks(request, options, kSource));
}
BENCHMARK(CompositionSearchHugeCharge)->Unit(benchmark::kMillisecond);

// The same formula with peaks in the middle of its mass range, where most blocks straddle the window.
void CompositionSearchMidRange(benchmark::State& state) {
  std::string formula;
  for (int i = 0; i < 25; ++i) formula += "CH2";
  const SpectrumRequest request{std::to_string(state.range(0)), formula, "175.3 201.02", "", "", "", {1, 1, 1}};
  const SpectrumOptions options{true, false, 100, kLanguageEnglish};
  for (auto _ : state) benchmark::DoNotOptimize(AssignSpectrumPeaks(request, options, kSource));
}
BENCHMARK(CompositionSearchMidRange)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// Seventy-seven single hydrogen groups: every block of combinations straddles a window between two masses.
void CompositionSearchEqualGroups(benchmark::State& state) {
  const SpectrumRequest request{"1", std::string(77, 'H'), "38.2", "", "", "", {1, 1, 1}};
  const SpectrumOptions options{true, false, 100, kLanguageEnglish};
  for (auto _ : state) benchmark::DoNotOptimize(AssignSpectrumPeaks(request, options, kSource));
}
BENCHMARK(CompositionSearchEqualGroups)->Unit(benchmark::kMillisecond);

// Dense windows: wide tolerances over large formulas, where few blocks of combinations can be passed over.
void CompositionSearchDense(benchmark::State& state) {
  const SpectrumRequest request{"1", "C20H42N4O8S2Cl2Br2", "180.5 333 400.25 512", "", "", "", {1, 1, 1}};
  const SpectrumOptions options{true, false, 100, kLanguageEnglish};
  for (auto _ : state) benchmark::DoNotOptimize(AssignSpectrumPeaks(request, options, kSource));
}
BENCHMARK(CompositionSearchDense)->Unit(benchmark::kMillisecond);

}  // namespace
