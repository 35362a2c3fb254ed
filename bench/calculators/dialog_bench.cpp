// The balance dialog and the molecular calculator driven as a user drives them: from the Enter key press in the
// input field to the result text, through the headless test driver. Run with --benchmark_repetitions to get
// medians.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/paint_check.h"
#include "calculators/run_functions.h"
#include "platform/afx/wnd.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"

namespace {

// An empty working folder for the run: no stored lists to load.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trebin-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(start_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  std::filesystem::path start_ = std::filesystem::current_path();
  std::filesystem::path path_;
};

// Opens the dialog, types the input into its field and measures Enter until the result field holds `expected`.
void EnterToResult(benchmark::State& state, int (*run)(CWnd*), int inputId, const char* input, int resultId,
                   const char* expected) {
  ScratchFolder folder;
  UiDriver driver(&RunEmptyFrameApp);
  if (!driver.Do([run] { run(CWnd::GetActiveWindow()); }) || !driver.ClickControl(inputId) ||
      !driver.TypeText(input)) {
    state.SkipWithError(driver.error().c_str());
    return;
  }
  HWND result = driver.Control(resultId);
  PaintCheck painted(state, [&driver] { return driver.Call([] { return PaintCallCount(); }); });
  for (auto _ : state) {
    state.PauseTiming();
    driver.Do([result] { SetWindowText(result, ""); });
    state.ResumeTiming();
    driver.PressKey("Enter");
    benchmark::DoNotOptimize(driver.Text(result));
  }
  if (driver.Text(result) != expected) state.SkipWithError(("unexpected result " + driver.Text(result)).c_str());
  driver.PressKey("Escape");
}

void BalanceEnterToResult(benchmark::State& state) {
  EnterToResult(state, &RunBalanceDialog, 10006, "FeS2+O2>Fe3O4+SO2", 10003, "3FeS2 + 8O2 = Fe3O4 + 6SO2");
}
BENCHMARK(BalanceEnterToResult)->Unit(benchmark::kMillisecond);

void MolecularCalculatorEnterToResult(benchmark::State& state) {
  EnterToResult(state, &RunMolecularCalculatorDialog, 10000, "2gH2SO4", 10001, "Mengde(n) = 0.0203916mol");
}
BENCHMARK(MolecularCalculatorEnterToResult)->Unit(benchmark::kMillisecond);

}  // namespace
