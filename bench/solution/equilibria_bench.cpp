// The solubility-product dialog (common-ion case) and the weak acid/base dialog driven as a user drives them:
// from the Enter key press to the shown result, through the headless test driver. Run with
// --benchmark_repetitions to get medians.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/wnd.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "solution/equilibria_run_functions.h"

namespace {

// An empty working folder for the run: no data files to read.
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

// Opens the dialog, fills its fields and measures Enter until the result field holds `expected`.
void EnterToResult(benchmark::State& state, int (*run)(CWnd*), const std::vector<std::pair<int, std::string>>& fields,
                   int resultId, const char* expected) {
  ScratchFolder folder;
  UiDriver driver(&RunEmptyFrameApp);
  if (!driver.Do([run] { run(CWnd::GetActiveWindow()); })) {
    state.SkipWithError(driver.error().c_str());
    return;
  }
  for (const auto& field : fields) {
    HWND control = driver.Control(field.first);
    const std::string text = field.second;
    driver.Do([control, text] { SetWindowText(control, text.c_str()); });
  }
  HWND result = driver.Control(resultId);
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

void SolubilityCommonIonEnterToResult(benchmark::State& state) {
  EnterToResult(state, &RunSolubilityProductDialog,
                {{10193, "Fe(OH)3"}, {10196, "Fe+3"}, {10197, "3OH-"}, {10198, "2.79E-39"}, {10229, "0.1"}}, 10273,
                "2.79E-36");
}
BENCHMARK(SolubilityCommonIonEnterToResult)->Unit(benchmark::kMillisecond);

void WeakAcidBaseEnterToResult(benchmark::State& state) {
  EnterToResult(state, &RunWeakAcidBaseDialog,
                {{10193, "CH3COOH"}, {10196, "H3O+"}, {10197, "CH3COO-"}, {10263, "0.1"}, {10266, "0.1"},
                 {10198, "1.75E-5"}},
                10267, "4.75711");
}
BENCHMARK(WeakAcidBaseEnterToResult)->Unit(benchmark::kMillisecond);

}  // namespace
