// The solubility-product dialog (common-ion case) and the weak acid/base dialog driven as a user drives them:
// from the Enter key press to the shown result, through the headless test driver. Run with
// --benchmark_repetitions to get medians.
#include <benchmark/benchmark.h>

#include "bench/support/enter_to_result.h"
#include "bench/support/scratch_folder.h"
#include "solution/equilibria_run_functions.h"

namespace {

// An empty working folder for each run: no data files to read. The fields are set, not typed.
void SolubilityCommonIonEnterToResult(benchmark::State& state) {
  ScratchFolder folder;
  EnterToResult(state, &RunSolubilityProductDialog,
                {{10193, "Fe(OH)3"}, {10196, "Fe+3"}, {10197, "3OH-"}, {10198, "2.79E-39"}, {10229, "0.1"}},
                InputEntry::kSet, 10273, "2.79E-36");
}
BENCHMARK(SolubilityCommonIonEnterToResult)->Unit(benchmark::kMillisecond);

void WeakAcidBaseEnterToResult(benchmark::State& state) {
  ScratchFolder folder;
  EnterToResult(state, &RunWeakAcidBaseDialog,
                {{10193, "CH3COOH"}, {10196, "H3O+"}, {10197, "CH3COO-"}, {10263, "0.1"}, {10266, "0.1"},
                 {10198, "1.75E-5"}},
                InputEntry::kSet, 10267, "4.75711");
}
BENCHMARK(WeakAcidBaseEnterToResult)->Unit(benchmark::kMillisecond);

}  // namespace
