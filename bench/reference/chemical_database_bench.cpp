// The chemical database on generated databases of 10,000, 100,000 and 1,000,000 records in four data files: one
// search pass that finds nothing, ">>" to the last record and overwriting a record in the middle, each once on the
// engine alone and once through the dialog (the button pressed through the headless driver to the record shown
// and painted), and opening the dialog (which lists every name). Each row reports the peak resident memory of
// the whole process ("peak_rss_mb"); run a row alone (--benchmark_filter) for its own figure.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench/support/paint_check.h"
#include "platform/afx/wnd.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "reference/chemical_database_run.h"
#include "reference/database_engine_logic.h"

namespace {

constexpr int kFiles = 4;

class GeneratedDatabase {
 public:
  explicit GeneratedDatabase(int records) {
    std::string pattern = (std::filesystem::temp_directory_path() / "trebin-chemdb-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    std::filesystem::create_directories(folder_ / "dats/db");
    std::ofstream index(folder_ / "dats/opendats.dat");
    index << "* generated\n";
    for (int f = 0; f < kFiles; ++f) {
      index << "dats\\db\\f" << f << ".dat\n";
      std::ofstream file(folder_ / ("dats/db/f" + std::to_string(f) + ".dat"), std::ios::binary);
      for (int r = 0; r < records / kFiles; ++r) file << Record(f * (records / kFiles) + r);
      file << "\\\n";
    }
    index << "avslutt.dat\n*\n";
    context_.folder = folder_;
  }
  ~GeneratedDatabase() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const ChemDbContext& context() const { return context_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  static std::string Record(int n) {
    static const char* kFormulas[] = {"CH3OH", "C2H5OH", "H2SO4", "NaCl", "CuSO4*5H2O", "C6H12O6"};
    ChemRecord record;
    record.slots[3] = "STOFF " + std::to_string(n);
    record.slots[5] = std::to_string(1000 + n) + "-00-0";
    record.slots[7] = "CHEMICAL " + std::to_string(n);
    record.slots[8] = kFormulas[n % 6];
    record.slots[10] = "100.000000";
    record.slots[54] = std::to_string(n % 400 - 100);
    record.slots[73] = std::to_string(n % 300 + 20);
    record.dataSheet = "|R11 Meget brannfarlig. |S7 Emballasjen skal holdes tett lukket. |GENERELT> Giftig. ||"
                       "ØYE> Skyll med vann. |Bruk vernebriller. |Oppbevares kjølig. |AVFALLSGRUPPE> Farlig avfall. ||";
    return RecordText(record);
  }

  std::filesystem::path folder_;
  ChemDbContext context_;
};

constexpr int kNameCombo = 10143, kSearch = 221, kLast = 10080, kOverwrite = 10050, kName = 10017, kAbsolute = 10056;

void ReportPeakMemory(benchmark::State& state) {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

GeneratedDatabase& Database(int records) {
  static std::map<int, std::unique_ptr<GeneratedDatabase>> databases;
  auto& database = databases[records];
  if (!database) database = std::make_unique<GeneratedDatabase>(records);
  return *database;
}

void SearchPass(benchmark::State& state) {
  const auto& database = Database(static_cast<int>(state.range(0)));
  ChemRecord record;
  for (auto _ : state) {
    ChemDbCursor cursor;
    ExecuteChemDbCommand(database.context(), cursor, "s na\\NO SUCH NAME|mp\\5000  ", record);
    benchmark::DoNotOptimize(cursor.dataFile);
  }
  ReportPeakMemory(state);
}

void LastRecord(benchmark::State& state) {
  const auto& database = Database(static_cast<int>(state.range(0)));
  ChemRecord record;
  for (auto _ : state) {
    ChemDbCursor cursor;
    ShowLastChemRecord(database.context(), cursor, record);
    benchmark::DoNotOptimize(record.slots[3]);
  }
  ReportPeakMemory(state);
}

int MiddleRecord(int records) { return records / kFiles / 2; }
// The number in the name of the middle record, which the overwrite rows change.
int MiddleNumber(int records) { return (kFiles / 2 - 1) * (records / kFiles) + MiddleRecord(records) - 1; }

std::string StoffName(int number) { return "STOFF " + std::to_string(number); }

void OverwriteMiddle(benchmark::State& state) {
  const auto records = static_cast<int>(state.range(0));
  const auto& database = Database(records);
  ChemRecord record;
  for (auto _ : state) {
    ChemDbCursor cursor;
    cursor.dataFile = kFiles / 2;
    cursor.record = MiddleRecord(records);
    // The record keeps its name, so the dialog-path twin finds it however the rows run.
    record.Clear();
    record.slots[3] = StoffName(MiddleNumber(records));
    record.slots[8] = "H2O";
    if (!RunChemDbOperation(database.context(), cursor, ChemDbOperation::kOverwrite, record).ok) {
      state.SkipWithError("overwrite failed");
    }
  }
  ReportPeakMemory(state);
}

// The dialog open over an empty frame in the database's folder, for the dialog-path rows.
class OpenDatabaseDialog {
 public:
  explicit OpenDatabaseDialog(const GeneratedDatabase& database)
      : start_(EnterFolder(database.folder())), driver_(&RunEmptyFrameApp) {
    ready_ = driver_.Do([] { RunChemicalDatabaseDialog(CWnd::GetActiveWindow()); });
  }
  ~OpenDatabaseDialog() {
    driver_.PressKey("Escape");
    std::filesystem::current_path(start_);
  }
  bool ready() const { return ready_; }
  UiDriver& driver() { return driver_; }
  void SetText(int id, const std::string& text) {
    HWND control = driver_.Control(id);
    driver_.Do([control, text] { SetWindowText(control, text.c_str()); });
  }
  std::string Text(int id) { return driver_.Text(driver_.Control(id)); }
  std::uint64_t Paints() {
    return driver_.Call([] { return PaintCallCount(); });
  }

 private:
  // Makes `folder` the working folder; returns the one before.
  static std::filesystem::path EnterFolder(const std::filesystem::path& folder) {
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    return before;
  }

  std::filesystem::path start_;
  UiDriver driver_;
  bool ready_ = false;
};

// Presses `button` in each iteration with `field` emptied before, and checks that it shows `expected` then.
void PressToRecordShown(benchmark::State& state, OpenDatabaseDialog& dialog, int button, int field,
                        const std::string& expected) {
  if (!dialog.ready()) return state.SkipWithError(dialog.driver().error().c_str());
  {
    PaintCheck painted(state, [&dialog] { return dialog.Paints(); });
    for (auto _ : state) {
      state.PauseTiming();
      dialog.SetText(field, "");
      state.ResumeTiming();
      if (!dialog.driver().ClickControl(button)) state.SkipWithError(dialog.driver().error().c_str());
    }
  }
  if (dialog.Text(field) != expected) state.SkipWithError(("shown: " + dialog.Text(field)).c_str());
  ReportPeakMemory(state);
}

void DialogSearchPass(benchmark::State& state) {
  OpenDatabaseDialog dialog(Database(static_cast<int>(state.range(0))));
  // Nothing qualifies, so the pass runs to the end and the first record is shown.
  dialog.SetText(kNameCombo, "NO SUCH NAME");
  PressToRecordShown(state, dialog, kSearch, kName, StoffName(0));
}

void DialogLastRecord(benchmark::State& state) {
  const auto records = static_cast<int>(state.range(0));
  OpenDatabaseDialog dialog(Database(records));
  PressToRecordShown(state, dialog, kLast, kName, StoffName(records - 1));
}

void DialogOverwriteMiddle(benchmark::State& state) {
  const auto records = static_cast<int>(state.range(0));
  OpenDatabaseDialog dialog(Database(records));
  const int middle = MiddleNumber(records);
  dialog.SetText(kNameCombo, StoffName(middle));
  dialog.driver().ClickControl(kSearch);
  if (dialog.Text(kName) != StoffName(middle)) return state.SkipWithError("the middle record was not found");
  PressToRecordShown(state, dialog, kOverwrite, kAbsolute, std::to_string(middle + 1));
}

void OpenDialog(benchmark::State& state) {
  const auto& database = Database(static_cast<int>(state.range(0)));
  const auto start = std::filesystem::current_path();
  std::filesystem::current_path(database.folder());
  UiDriver driver(&RunEmptyFrameApp);
  {
    PaintCheck painted(state, [&driver] { return driver.Call([] { return PaintCallCount(); }); });
    for (auto _ : state) {
      driver.Do([] { RunChemicalDatabaseDialog(CWnd::GetActiveWindow()); });
      state.PauseTiming();
      driver.PressKey("Escape");
      state.ResumeTiming();
    }
  }
  std::filesystem::current_path(start);
  ReportPeakMemory(state);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(SearchPass)->Apply(Sizes);
BENCHMARK(DialogSearchPass)->Apply(Sizes);
BENCHMARK(LastRecord)->Apply(Sizes);
BENCHMARK(DialogLastRecord)->Apply(Sizes);
BENCHMARK(OverwriteMiddle)->Apply(Sizes);
BENCHMARK(DialogOverwriteMiddle)->Apply(Sizes);
BENCHMARK(OpenDialog)->Apply(Sizes);

}  // namespace
