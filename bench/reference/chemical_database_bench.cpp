// The chemical database as a user meets it: one data file of 10,000, 100,000 or 1,000,000 records of the shipped
// size (the shipped records in turn, about 1.1 KB each, each named "STOFF n"; 1.1 GB at a million). Rows: one
// search pass that finds nothing, ">>" to the last record, overwriting a record in the middle (each on the engine
// alone and through the dialog: the button pressed through the headless driver to the record shown and painted),
// "Lagre" and "Slette" on a record in the middle and opening the dialog (which lists every name), all through the
// dialog; and, as the floor a rewrite of the file cannot go below, `dd conv=fsync` copying the same file. Each row
// reports the peak resident memory of the whole process ("peak_rss_mb"); run a row alone (--benchmark_filter)
// for its own figure. The generated files lie in a temporary folder that is removed at the end.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/paint_check.h"
#include "platform/afx/wnd.h"
#include "platform/controls/button.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "reference/chemical_database_run.h"
#include "reference/database_engine_logic.h"

extern char** environ;

namespace {

constexpr const char* kDataFile = "dats/db/stoffer.dat";

std::string StoffName(int number) { return "STOFF " + std::to_string(number); }

// The shipped records, each as its lines (the separator line first).
std::vector<std::vector<std::string>> ShippedRecords() {
  std::vector<std::vector<std::string>> records;
  for (const char* file : {"dats/kjemdb/uorganisk.dat", "dats/kjemdb/organisk.dat"}) {
    std::ifstream in(std::filesystem::path(TREBIN_SOURCE_DIR) / file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (line.starts_with('\\')) records.emplace_back();
      if (!records.empty()) records.back().push_back(line + "\n");
    }
    // Its closing separator opens no record.
    if (!records.empty() && records.back().size() == 1) records.pop_back();
  }
  return records;
}

class GeneratedDatabase {
 public:
  explicit GeneratedDatabase(int records) {
    std::string pattern = (std::filesystem::temp_directory_path() / "trebin-chemdb-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    std::filesystem::create_directories(folder_ / "dats/db");
    std::ofstream(folder_ / "dats/opendats.dat") << "* generated\ndats\\db\\stoffer.dat\navslutt.dat\n*\n";
    const auto shipped = ShippedRecords();
    std::ofstream file(folder_ / kDataFile, std::ios::binary);
    std::string block;
    for (int n = 0; n < records && !shipped.empty(); ++n) {
      const auto& lines = shipped[static_cast<std::size_t>(n) % shipped.size()];
      for (std::size_t i = 0; i < lines.size(); ++i) block += i == 2 ? StoffName(n) + "\n" : lines[i];
      if (block.size() > (1 << 20)) {
        file << block;
        block.clear();
      }
    }
    file << block << "\\\n";
    file.close();
    ::sync();  // the rows do not pay for writing the generated file back
    context_.folder = folder_;
  }
  ~GeneratedDatabase() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const ChemDbContext& context() const { return context_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  ChemDbContext context_;
};

constexpr int kNameCombo = 10143, kSearch = 221, kLast = 10080, kOverwrite = 10050, kName = 10017, kAbsolute = 10056;
constexpr int kSave = 10046, kDelete = 10049, kSaveAfter = 10048, kDeleteWarning = 10055;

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

// The record in the middle (numbered from 1), which the rows that write keep in its place and with its name.
int MiddleRecord(int records) { return records / 2; }
std::string MiddleName(int records) { return StoffName(MiddleRecord(records) - 1); }

void OverwriteMiddle(benchmark::State& state) {
  const auto records = static_cast<int>(state.range(0));
  const auto& database = Database(records);
  ChemRecord record;
  for (auto _ : state) {
    ChemDbCursor cursor;
    cursor.record = MiddleRecord(records);
    record.Clear();
    record.slots[3] = MiddleName(records);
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
  bool Checked(int id) {
    HWND control = driver_.Control(id);
    return driver_.Call([control] { return ::SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED; });
  }
  // Clicks the check box `id` until it is as `checked` says.
  void SetCheck(int id, bool checked) {
    if (Checked(id) != checked) driver_.ClickControl(id);
  }
  std::uint64_t Paints() {
    return driver_.Call([] { return PaintCallCount(); });
  }
  // Searches the record named `name` through the name field; false when another one is shown.
  bool Show(const std::string& name) {
    SetText(kNameCombo, name);
    driver_.ClickControl(kSearch);
    return Text(kName) == name;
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

// Presses `button` in each iteration, with `between` run untimed before each press and `field` emptied, and
// checks that it shows `expected` then.
void PressToRecordShown(benchmark::State& state, OpenDatabaseDialog& dialog, int button, int field,
                        const std::string& expected, const std::function<void()>& between = {}) {
  if (!dialog.ready()) return state.SkipWithError(dialog.driver().error().c_str());
  {
    PaintCheck painted(state, [&dialog] { return dialog.Paints(); });
    for (auto _ : state) {
      state.PauseTiming();
      if (between) between();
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
  if (!dialog.Show(MiddleName(records))) return state.SkipWithError("the middle record was not found");
  PressToRecordShown(state, dialog, kOverwrite, kAbsolute, std::to_string(MiddleRecord(records)));
}

// The dialog on the middle record, "Lagre" putting a new record in front of the one shown and "Slette" asking
// nothing: a save shows the new record in the middle's place, and deleting it shows the middle record again.
OpenDatabaseDialog& DialogForSaveAndDelete(benchmark::State& state, std::unique_ptr<OpenDatabaseDialog>& dialog) {
  const auto records = static_cast<int>(state.range(0));
  dialog = std::make_unique<OpenDatabaseDialog>(Database(records));
  dialog->SetCheck(kSaveAfter, false);
  dialog->SetCheck(kDeleteWarning, false);
  if (!dialog->Show(MiddleName(records))) state.SkipWithError("the middle record was not found");
  return *dialog;
}

void DialogSaveMiddle(benchmark::State& state) {
  std::unique_ptr<OpenDatabaseDialog> owner;
  OpenDatabaseDialog& dialog = DialogForSaveAndDelete(state, owner);
  if (state.error_occurred()) return;
  bool saved = false;
  // The record saved in the iteration before is deleted again, so the file is the same in each.
  const auto deleteSaved = [&] {
    if (saved) dialog.driver().ClickControl(kDelete);
    saved = true;
  };
  const auto records = static_cast<int>(state.range(0));
  PressToRecordShown(state, dialog, kSave, kAbsolute, std::to_string(MiddleRecord(records)), deleteSaved);
  dialog.driver().ClickControl(kDelete);
}

void DialogDeleteMiddle(benchmark::State& state) {
  std::unique_ptr<OpenDatabaseDialog> owner;
  OpenDatabaseDialog& dialog = DialogForSaveAndDelete(state, owner);
  if (state.error_occurred()) return;
  // A copy of the middle record saved in front of it is what each press deletes.
  const auto saveCopy = [&] { dialog.driver().ClickControl(kSave); };
  const auto records = static_cast<int>(state.range(0));
  PressToRecordShown(state, dialog, kDelete, kAbsolute, std::to_string(MiddleRecord(records)), saveCopy);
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

// The floor for a rewrite: `dd bs=1M conv=fsync` copying the data file to a new file beside it.
void CopyWithFsync(benchmark::State& state) {
  const auto& database = Database(static_cast<int>(state.range(0)));
  const std::filesystem::path copy = database.folder() / "dats/db/copy.dat";
  const std::string in = "if=" + (database.folder() / kDataFile).string(), out = "of=" + copy.string();
  std::vector<const char*> arguments = {"dd", in.c_str(), out.c_str(), "bs=1M", "conv=fsync", "status=none", nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    if (::posix_spawnp(&pid, "dd", nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ) != 0 ||
        ::waitpid(pid, &status, 0) != pid || status != 0) {
      state.SkipWithError("dd failed");
    }
    state.PauseTiming();
    std::filesystem::remove(copy);
    state.ResumeTiming();
  }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(SearchPass)->Apply(Sizes);
BENCHMARK(DialogSearchPass)->Apply(Sizes);
BENCHMARK(LastRecord)->Apply(Sizes);
BENCHMARK(DialogLastRecord)->Apply(Sizes);
BENCHMARK(OverwriteMiddle)->Apply(Sizes);
BENCHMARK(DialogOverwriteMiddle)->Apply(Sizes);
BENCHMARK(DialogSaveMiddle)->Apply(Sizes);
BENCHMARK(DialogDeleteMiddle)->Apply(Sizes);
BENCHMARK(OpenDialog)->Apply(Sizes);
BENCHMARK(CopyWithFsync)->Apply(Sizes);

}  // namespace
