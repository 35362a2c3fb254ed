// The chemical database as a user meets it: one data file of 10,000, 100,000 or 1,000,000 records of the shipped
// size (the shipped records in turn, about 1.1 KB each; 1.1 GB at a million), each named as users name them: its
// shipped name with a number that puts the names in no order ("NATRIUMKLORID 611953"). Rows: one
// search pass that finds nothing, ">>" to the last record, overwriting a record in the middle (each on the engine
// alone and through the dialog: the button pressed through the headless driver to the record shown and painted),
// "Lagre" and "Slette" on a record in the middle and opening the dialog (which lists every name), all through the
// dialog; the plain copy of the file (`dd conv=fsync`) and the floor a save cannot go below, replacing the file
// by a flushed copy (copied by the kernel to a scratch name, renamed over, the folder flushed). The rows that write alternate with
// that floor, and the floor with the plain copy, pair by pair: their counters give the median and range of each
// and of the ratios. Each row reports the peak resident memory of the whole process ("peak_rss_mb"); run a row
// alone (--benchmark_filter) for its own figure. The generated files lie in a temporary folder (under $TMPDIR)
// that is removed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
  explicit GeneratedDatabase(int records) : records_(records) {
    std::string pattern = (std::filesystem::temp_directory_path() / "trebin-chemdb-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    std::filesystem::create_directories(folder_ / "dats/db");
    std::ofstream(folder_ / "dats/opendats.dat") << "* generated\ndats\\db\\stoffer.dat\navslutt.dat\n*\n";
    const auto shipped = ShippedRecords();
    for (const auto& lines : shipped) shippedNames_.push_back(lines[2].substr(0, lines[2].size() - 1));
    std::ofstream file(folder_ / kDataFile, std::ios::binary);
    std::string block;
    for (int n = 0; n < records && !shipped.empty(); ++n) {
      const auto& lines = shipped[static_cast<std::size_t>(n) % shipped.size()];
      for (std::size_t i = 0; i < lines.size(); ++i) block += i == 2 ? Name(n) + "\n" : lines[i];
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
  int records() const { return records_; }
  // The name of record `n` (from 0): the shipped names in turn, each with its own number from a fixed shuffle
  // of 0 .. records - 1 (611953 shares no factor with a power of ten).
  std::string Name(int n) const {
    const auto number = static_cast<std::uint64_t>(n) * 611953 % static_cast<std::uint64_t>(records_);
    return shippedNames_[static_cast<std::size_t>(n) % shippedNames_.size()] + " " + std::to_string(number);
  }

 private:
  int records_;
  std::vector<std::string> shippedNames_;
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

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Runs a program (arguments first the program, then its arguments) and waits for it; false when it fails.
bool RunProgram(std::vector<const char*> arguments) {
  arguments.push_back(nullptr);
  pid_t pid = 0;
  int status = 0;
  return ::posix_spawnp(&pid, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments.data()),
                        environ) == 0 &&
         ::waitpid(pid, &status, 0) == pid && status == 0;
}

// `dd bs=1M conv=fsync` copying the file `from` to `to`.
bool CopyWithDd(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::string in = "if=" + from.string(), out = "of=" + to.string();
  return RunProgram({"dd", in.c_str(), out.c_str(), "bs=1M", "conv=fsync", "status=none"});
}

// A row timed in turn with the floor it is held against, pair by pair, the floor first in every other pair so
// that neither gains by its place (a disk shared with other work writes a second gigabyte more slowly than the
// first). Reports the median and the range of both (in seconds) and of the ratio row / floor as counters.
class AlternatingPairs {
 public:
  bool FloorFirst() const { return rows_.size() % 2 == 1; }
  void Add(double row, double floor) {
    rows_.push_back(row);
    floors_.push_back(floor);
    ratios_.push_back(row / floor);
  }
  void Report(benchmark::State& state) const {
    Put(state, "s_", rows_);
    Put(state, "floor_s_", floors_);
    Put(state, "ratio_", ratios_);
  }

 private:
  static void Put(benchmark::State& state, const std::string& name, std::vector<double> values) {
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    state.counters[name + "median"] = values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
    state.counters[name + "min"] = values.front();
    state.counters[name + "max"] = values.back();
  }

  std::vector<double> rows_, floors_, ratios_;
};

// Pairs per paired row.
constexpr int kPairs = 7;

// Waits, untimed, until the file system holding `folder` has written out what is pending, the blocks freed by
// the step before (which a file system mounted with online discard hands to the disk at its next commit)
// among it, so that no timed step pays for the one before.
void Settle(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::syncfs(fd);
  ::close(fd);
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
std::string MiddleName(int records) { return Database(records).Name(MiddleRecord(records) - 1); }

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

// The floor for a save, which replaces the data file: the data file copied by the kernel
// (`copy_file_range`, as a save copies what it keeps) to a scratch name beside it and flushed, renamed over
// a copy made before (whose blocks go free then, as the old data file's do at a save) and the folder flushed.
// The copy it replaces is made at the start and removed at the end.
class AtomicReplaceFloor {
 public:
  explicit AtomicReplaceFloor(const GeneratedDatabase& database)
      : data_(database.folder() / kDataFile),
        scratch_(data_.parent_path() / "floor-scratch.dat"),
        replaced_(data_.parent_path() / "floor.dat"),
        ready_(CopyFlushed(data_, replaced_)) {}
  ~AtomicReplaceFloor() {
    std::error_code ignored;
    std::filesystem::remove(replaced_, ignored);
    std::filesystem::remove(scratch_, ignored);
  }
  AtomicReplaceFloor(const AtomicReplaceFloor&) = delete;
  AtomicReplaceFloor& operator=(const AtomicReplaceFloor&) = delete;

  // Seconds one replacement takes; negative when it failed. The replaced copy is held open until the folder is
  // flushed and closed then, as a save holds and closes the old data file, so that its cached pages are dropped
  // within the time and its blocks go free at the file system's next commit.
  double Run() const {
    const auto start = Clock::now();
    const int old = ::open(replaced_.c_str(), O_RDONLY | O_CLOEXEC);
    bool replaced = ready_ && CopyFlushed(data_, scratch_) && ::rename(scratch_.c_str(), replaced_.c_str()) == 0;
    const int folder = ::open(data_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    replaced = replaced && folder >= 0 && ::fsync(folder) == 0;
    if (folder >= 0) ::close(folder);
    if (old >= 0) ::close(old);
    return replaced ? SecondsSince(start) : -1;
  }

 private:
  // Copies `from` to a new file `to` and flushes it.
  static bool CopyFlushed(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool copied = in >= 0 && out >= 0;
    while (copied) {
      const ssize_t count = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0);
      if (count == 0) break;
      copied = count > 0 || errno == EINTR;
    }
    copied = copied && ::fsync(out) == 0;
    if (in >= 0) ::close(in);
    if (out >= 0) copied = ::close(out) == 0 && copied;
    return copied;
  }

  std::filesystem::path data_, scratch_, replaced_;
  bool ready_;
};

// How long the driver waits for a press to be done: a rewrite of a gigabyte on a disk shared with other work
// can take far longer than its usual wait.
constexpr std::chrono::minutes kRewriteWait(2);

// The dialog open over an empty frame in the database's folder, for the dialog-path rows.
class OpenDatabaseDialog {
 public:
  explicit OpenDatabaseDialog(const GeneratedDatabase& database)
      : start_(EnterFolder(database.folder())), driver_(&RunEmptyFrameApp, kRewriteWait) {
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

// As PressToRecordShown for a press that rewrites the data file, each press followed by the floor of a
// rewrite: the row's time is the presses', and its counters give both in their pairs and the ratios.
void PressAgainstFloor(benchmark::State& state, OpenDatabaseDialog& dialog, int button, int field,
                       const std::string& expected, const std::function<void()>& between = {}) {
  if (!dialog.ready()) return state.SkipWithError(dialog.driver().error().c_str());
  const auto& database = Database(static_cast<int>(state.range(0)));
  const AtomicReplaceFloor floor(database);
  const std::filesystem::path& folder = database.folder();
  AlternatingPairs pairs;
  {
    PaintCheck painted(state, [&dialog] { return dialog.Paints(); });
    const auto settledFloor = [&] {
      Settle(folder);
      return floor.Run();
    };
    for (auto _ : state) {
      const bool floorFirst = pairs.FloorFirst();
      double replaced = floorFirst ? settledFloor() : 0;
      if (between) between();
      dialog.SetText(field, "");
      Settle(folder);
      const auto start = Clock::now();
      if (!dialog.driver().ClickControl(button)) state.SkipWithError(dialog.driver().error().c_str());
      const double pressed = SecondsSince(start);
      state.SetIterationTime(pressed);
      if (!floorFirst) replaced = settledFloor();
      if (replaced < 0) state.SkipWithError("the floor's replacement failed");
      pairs.Add(pressed, replaced);
    }
  }
  if (dialog.Text(field) != expected) state.SkipWithError(("shown: " + dialog.Text(field)).c_str());
  pairs.Report(state);
  ReportPeakMemory(state);
}

void DialogSearchPass(benchmark::State& state) {
  OpenDatabaseDialog dialog(Database(static_cast<int>(state.range(0))));
  // Nothing qualifies, so the pass runs to the end and the first record is shown.
  dialog.SetText(kNameCombo, "NO SUCH NAME");
  PressToRecordShown(state, dialog, kSearch, kName, Database(static_cast<int>(state.range(0))).Name(0));
}

void DialogLastRecord(benchmark::State& state) {
  const auto records = static_cast<int>(state.range(0));
  OpenDatabaseDialog dialog(Database(records));
  PressToRecordShown(state, dialog, kLast, kName, Database(records).Name(records - 1));
}

void DialogOverwriteMiddle(benchmark::State& state) {
  const auto records = static_cast<int>(state.range(0));
  OpenDatabaseDialog dialog(Database(records));
  if (!dialog.Show(MiddleName(records))) return state.SkipWithError("the middle record was not found");
  PressAgainstFloor(state, dialog, kOverwrite, kAbsolute, std::to_string(MiddleRecord(records)));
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
  PressAgainstFloor(state, dialog, kSave, kAbsolute, std::to_string(MiddleRecord(records)), deleteSaved);
  dialog.driver().ClickControl(kDelete);
}

void DialogDeleteMiddle(benchmark::State& state) {
  std::unique_ptr<OpenDatabaseDialog> owner;
  OpenDatabaseDialog& dialog = DialogForSaveAndDelete(state, owner);
  if (state.error_occurred()) return;
  // A copy of the middle record saved in front of it is what each press deletes.
  const auto saveCopy = [&] { dialog.driver().ClickControl(kSave); };
  const auto records = static_cast<int>(state.range(0));
  PressAgainstFloor(state, dialog, kDelete, kAbsolute, std::to_string(MiddleRecord(records)), saveCopy);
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

// The plain copy: `dd bs=1M conv=fsync` copying the data file to a new file beside it.
void CopyWithFsync(benchmark::State& state) {
  const auto& database = Database(static_cast<int>(state.range(0)));
  const std::filesystem::path copy = database.folder() / "dats/db/copy.dat";
  for (auto _ : state) {
    if (!CopyWithDd(database.folder() / kDataFile, copy)) state.SkipWithError("dd failed");
    state.PauseTiming();
    std::filesystem::remove(copy);
    state.ResumeTiming();
  }
}

// The floor of a save, in turn with the plain copy.
void AtomicReplace(benchmark::State& state) {
  const auto& database = Database(static_cast<int>(state.range(0)));
  const AtomicReplaceFloor floor(database);
  const std::filesystem::path copy = database.folder() / "dats/db/copy.dat";
  AlternatingPairs pairs;
  const auto copyTime = [&] {
    Settle(database.folder());
    const auto start = Clock::now();
    const bool copied = CopyWithDd(database.folder() / kDataFile, copy);
    const double seconds = SecondsSince(start);
    std::filesystem::remove(copy);
    return copied ? seconds : -1;
  };
  for (auto _ : state) {
    const bool copyFirst = pairs.FloorFirst();
    double copySeconds = copyFirst ? copyTime() : 0;
    Settle(database.folder());
    const double replaced = floor.Run();
    if (!copyFirst) copySeconds = copyTime();
    if (replaced < 0 || copySeconds < 0) state.SkipWithError("the replacement or the copy failed");
    state.SetIterationTime(replaced);
    pairs.Add(replaced, copySeconds);
  }
  pairs.Report(state);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
}
// Rows timed in pairs with their floor: as many iterations as pairs, the row's time given by the row.
void PairedSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseManualTime();
  benchmark->Iterations(kPairs);
}

BENCHMARK(SearchPass)->Apply(Sizes);
BENCHMARK(DialogSearchPass)->Apply(Sizes);
BENCHMARK(LastRecord)->Apply(Sizes);
BENCHMARK(DialogLastRecord)->Apply(Sizes);
BENCHMARK(OverwriteMiddle)->Apply(Sizes);
BENCHMARK(DialogOverwriteMiddle)->Apply(PairedSizes);
BENCHMARK(DialogSaveMiddle)->Apply(PairedSizes);
BENCHMARK(DialogDeleteMiddle)->Apply(PairedSizes);
BENCHMARK(OpenDialog)->Apply(Sizes);
BENCHMARK(CopyWithFsync)->Apply(Sizes);
BENCHMARK(AtomicReplace)->Apply(PairedSizes);

}  // namespace
