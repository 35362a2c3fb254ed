// The balance dialog and the molecular calculator driven as a user drives them: from the Enter key press in the
// input field to the result text, through the headless test driver. Run with --benchmark_repetitions to get
// medians.
#include <benchmark/benchmark.h>

#include "bench/support/enter_to_result.h"
#include "bench/support/scratch_folder.h"
#include "calculators/run_functions.h"

namespace {

// An empty working folder for each run: no stored lists to load.
void BalanceEnterToResult(benchmark::State& state) {
  ScratchFolder folder;
  EnterToResult(state, &RunBalanceDialog, {{10006, "FeS2+O2>Fe3O4+SO2"}}, InputEntry::kTyped, 10003,
                "3FeS2 + 8O2 = Fe3O4 + 6SO2");
}
BENCHMARK(BalanceEnterToResult)->Unit(benchmark::kMillisecond);

void MolecularCalculatorEnterToResult(benchmark::State& state) {
  ScratchFolder folder;
  EnterToResult(state, &RunMolecularCalculatorDialog, {{10000, "2gH2SO4"}}, InputEntry::kTyped, 10001,
                "Mengde(n) = 0.0203916mol");
}
BENCHMARK(MolecularCalculatorEnterToResult)->Unit(benchmark::kMillisecond);

}  // namespace
