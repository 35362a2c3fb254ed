// Data files at the readers' size cap that hold no real list: 16 MiB of line feeds, and one line of 16 MiB.
// Each row opens the dialog that reads the file through the headless test driver, answers any box it shows and
// closes it again, as a user meets the file. Besides the time, each row gives the processor time of the whole
// process per opening (the time on a loaded machine is mostly waiting) and its peak memory: run a row alone
// (--benchmark_filter) for that.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "base/paths.h"
#include "base/regular_file.h"
#include "bench/support/paint_check.h"
#include "bench/support/shipped_data_home.h"
#include "calculators/run_functions.h"
#include "platform/afx/wnd.h"
#include "platform/dialogs/message_box.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "plots/function_plot_first_start.h"
#include "plots/function_plot_run.h"
#include "plots/ternary_run_function.h"
#include "reference/chemical_database_run.h"
#include "reference/spectroscopy_run_functions.h"
#include "solution/electrochemistry_run_functions.h"

namespace fs = std::filesystem;

namespace {

struct DialogFile {
  int (*run)(CWnd*);
  const char* file;  // as the program names it
};

const DialogFile kRedoxData{&RunRedoxDataDialog, "dats\\datfiles\\atomdata\\redox.dat"};
const DialogFile kBalance{&RunBalanceDialog, "dats\\datfiles\\atomdata\\balequ.dat"};
const DialogFile kDictionary{&RunDictionaryDialog, "dats\\datfiles\\atomdata\\nooliste.dat"};
const DialogFile kFunctionPlot{&RunFuncPlotDialog, "dats\\datfiles\\atomdata\\noplot.dat"};
const DialogFile kTernaryPlot{&RunTernaryPlotDialog, "dats\\datfiles\\atomdata\\notrplot.dat"};
const DialogFile kDatabase{&RunChemicalDatabaseDialog, "dats\\opendats.dat"};

enum class Filling { kLineFeeds, kOneLine };

void WriteCapFile(const fs::path& path, Filling filling) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  std::string content(kDataFileByteLimit, filling == Filling::kLineFeeds ? '\n' : 'x');
  if (filling == Filling::kOneLine) content.back() = '\n';
  file << content;
}

rusage ProcessUsage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage;
}

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Processor time of every thread of the process, the program's UI thread included: what the work costs
// whatever else the machine runs.
double ProcessorSeconds() {
  const rusage usage = ProcessUsage();
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// Opens the dialog over the file filled as asked, answers each box it shows and closes it.
void OpenDialogOnCapFile(benchmark::State& state, const DialogFile& dialog, Filling filling) {
  ShippedDataHome home("listcap");
  if (!home.ready()) return state.SkipWithError("no shipped data");
  FirstStartFlag = 0;
  WriteCapFile(home.path() / MapDataPath(dialog.file, home.path()), filling);
  UiDriver driver(&RunEmptyFrameApp);
  HWND frame = driver.ActiveWindow();
  std::int64_t boxes = 0;
  const double processorBefore = ProcessorSeconds();
  {
    PaintCheck painted(state, [&driver] { return driver.Call([] { return PaintCallCount(); }); });
    for (auto _ : state) {
      bool done = driver.Do([run = dialog.run] { run(CWnd::GetActiveWindow()); });
      for (int answered = 0; done && answered < 10; ++answered) {
        const auto open = driver.Call([] { return OpenMessageBoxes(); });
        if (open.empty()) break;
        boxes += static_cast<std::int64_t>(open.size());
        done = driver.Do([window = open.front().window] { PressMessageBoxButton(window, IDOK); });
      }
      done = done && driver.ActiveWindow() != frame && driver.CloseWindow(driver.ActiveWindow());
      if (!done || driver.ActiveWindow() != frame) return state.SkipWithError("the dialog did not open and close");
    }
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["boxes"] = static_cast<double>(boxes) / iterations;
  state.counters["process CPU ms"] = (ProcessorSeconds() - processorBefore) * 1000 / iterations;
  state.counters["peak RSS MB"] = static_cast<double>(ProcessUsage().ru_maxrss) / 1024.0;
}

void Register(const char* name, const DialogFile& dialog) {
  const std::pair<Filling, const char*> fillings[] = {{Filling::kLineFeeds, "/16MiBOfLineFeeds"},
                                                     {Filling::kOneLine, "/One16MiBLine"}};
  for (const auto& filling : fillings) {
    const Filling content = filling.first;
    benchmark::RegisterBenchmark((std::string(name) + filling.second).c_str(),
                                 [&dialog, content](benchmark::State& state) {
                                   OpenDialogOnCapFile(state, dialog, content);
                                 })
        ->Unit(benchmark::kMillisecond);
  }
}

const bool kRegistered = [] {
  Register("RedoxDataDialog", kRedoxData);
  Register("BalanceDialog", kBalance);
  Register("DictionaryDialog", kDictionary);
  Register("FunctionPlotDialog", kFunctionPlot);
  Register("TernaryPlotDialog", kTernaryPlot);
  Register("ChemicalDatabaseDialog", kDatabase);
  return true;
}();

}  // namespace
