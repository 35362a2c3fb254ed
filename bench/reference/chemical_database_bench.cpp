// The chemical database on generated databases of 10,000 and 100,000 records in four data files: one search
// pass that finds nothing, ">>" to the last record, overwriting a record in the middle, and opening and closing
// the dialog (which lists every name) through the headless driver.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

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
}

void LastRecord(benchmark::State& state) {
  const auto& database = Database(static_cast<int>(state.range(0)));
  ChemRecord record;
  for (auto _ : state) {
    ChemDbCursor cursor;
    ShowLastChemRecord(database.context(), cursor, record);
    benchmark::DoNotOptimize(record.slots[3]);
  }
}

void OverwriteMiddle(benchmark::State& state) {
  const auto& database = Database(static_cast<int>(state.range(0)));
  ChemRecord record;
  for (auto _ : state) {
    ChemDbCursor cursor;
    cursor.dataFile = kFiles / 2;
    cursor.record = static_cast<int>(state.range(0)) / kFiles / 2;
    record.Clear();
    record.slots[3] = "OVERSKREVET";
    record.slots[8] = "H2O";
    if (!RunChemDbOperation(database.context(), cursor, ChemDbOperation::kOverwrite, record).ok) {
      state.SkipWithError("overwrite failed");
    }
  }
}

void OpenDialog(benchmark::State& state) {
  const auto& database = Database(static_cast<int>(state.range(0)));
  const auto start = std::filesystem::current_path();
  std::filesystem::current_path(database.folder());
  UiDriver driver(&RunEmptyFrameApp);
  for (auto _ : state) {
    driver.Do([] { RunChemicalDatabaseDialog(CWnd::GetActiveWindow()); });
    state.PauseTiming();
    driver.PressKey("Escape");
    state.ResumeTiming();
  }
  std::filesystem::current_path(start);
}

BENCHMARK(SearchPass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LastRecord)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OverwriteMiddle)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenDialog)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
