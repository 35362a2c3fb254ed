// The electrochemistry and thermochemistry dialogs driven as a user drives them: from the Enter key press to
// the shown result, through the headless test driver, with the shipped data files. Run with
// --benchmark_repetitions to get medians.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/enter_to_result.h"
#include "bench/support/scratch_folder.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/thermochemistry_run_functions.h"

namespace {

// Types each input and measures Enter, in a working folder holding a copy of these tools' shipped data files.
void EnterToResultWithData(benchmark::State& state, int (*run)(CWnd*), const std::vector<DialogInput>& inputs,
                           int resultId, const char* expected) {
  ScratchFolder folder;
  folder.CopyFrom(TREBIN_SOURCE_DIR, {"dats/datfiles/atomdata/redox.dat", "dats/datfiles/atomdata/thermody.dat",
                                      "dats/datfiles/atomdata/thermequ.dat"});
  EnterToResult(state, run, inputs, InputEntry::kTyped, resultId, expected);
}

void ElectrochemistryEnterToResult(benchmark::State& state) {
  EnterToResultWithData(state, &RunElectrochemistryDialog,
                        {{10284, "Fe+2 > Fe+3 + e-"}, {10288, "-0.771"}, {10286, "MnO4- + 8H+ + 5e- > Mn+2 + 4H2O"},
                         {10289, "1.507"}},
                        10291, "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O");
}
BENCHMARK(ElectrochemistryEnterToResult)->Unit(benchmark::kMillisecond);

void ThermochemistryEnterToResult(benchmark::State& state) {
  EnterToResultWithData(state, &RunThermochemistryDialog, {{10006, "C6H12O6(s)+O2(g)>CO2(g)+H2O(l)"}}, 10003,
                        "C6H12O6(s) + 6O2(g) = 6CO2(g) + 6H2O(l) + 2802.74kJ");
}
BENCHMARK(ThermochemistryEnterToResult)->Unit(benchmark::kMillisecond);

}  // namespace
