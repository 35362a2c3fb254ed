// The electrochemistry and thermochemistry dialogs driven as a user drives them: from the Enter key press to
// the shown result, through the headless test driver, with the shipped data files. Run with
// --benchmark_repetitions to get medians.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/afx/wnd.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/thermochemistry_run_functions.h"

namespace {

namespace fs = std::filesystem;

// A working folder holding a copy of the shipped data files of these tools.
class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (fs::temp_directory_path() / "trebin-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
    const fs::path data = path_ / "dats/datfiles/atomdata";
    fs::create_directories(data);
    for (const char* name : {"redox.dat", "thermody.dat", "thermequ.dat"})
      fs::copy_file(fs::path(TREBIN_SOURCE_DIR) / "dats/datfiles/atomdata" / name, data / name);
    fs::current_path(path_);
  }
  ~DataFolder() {
    fs::current_path(start_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

 private:
  fs::path start_ = fs::current_path();
  fs::path path_;
};

// Opens the dialog, types each {field, text} and measures Enter until `resultId` shows `expected`.
void EnterToResult(benchmark::State& state, int (*run)(CWnd*), std::initializer_list<std::pair<int, const char*>> fields,
                   int resultId, const char* expected) {
  DataFolder folder;
  UiDriver driver(&RunEmptyFrameApp);
  bool ready = driver.Do([run] { run(CWnd::GetActiveWindow()); });
  for (const auto& [id, text] : fields) ready = ready && driver.ClickControl(id) && driver.TypeText(text);
  if (!ready) {
    state.SkipWithError(driver.error().c_str());
    return;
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

void ElectrochemistryEnterToResult(benchmark::State& state) {
  EnterToResult(state, &RunElectrochemistryDialog,
                {{10284, "Fe+2 > Fe+3 + e-"}, {10288, "-0.771"}, {10286, "MnO4- + 8H+ + 5e- > Mn+2 + 4H2O"},
                 {10289, "1.507"}},
                10291, "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O");
}
BENCHMARK(ElectrochemistryEnterToResult)->Unit(benchmark::kMillisecond);

void ThermochemistryEnterToResult(benchmark::State& state) {
  EnterToResult(state, &RunThermochemistryDialog, {{10006, "C6H12O6(s)+O2(g)>CO2(g)+H2O(l)"}}, 10003,
                "C6H12O6(s) + 6O2(g) = 6CO2(g) + 6H2O(l) + 2802.74kJ");
}
BENCHMARK(ThermochemistryEnterToResult)->Unit(benchmark::kMillisecond);

}  // namespace
