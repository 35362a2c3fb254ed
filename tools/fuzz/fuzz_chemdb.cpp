// Fuzzes the chemical database: any query gives one of its codes, and any data file is scanned, stepped through
// and rewritten without a crash, keeping the bytes of the records an overwrite does not touch.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "reference/database_engine_logic.h"
#include "reference/database_file_scan_logic.h"
#include "reference/html_export_logic.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path folder = MakeFuzzFolder("chemdb", "dats");
    if (folder.empty()) __builtin_trap();
    std::ofstream(folder / "dats/opendats.dat") << "dats\\a.dat\n*\n";
    return folder;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ChemDbContext context;
  context.folder = Folder();
  ChemDbCursor cursor;
  ChemRecord record;
  const ChemDbQueryCode code = ExecuteChemDbCommand(context, cursor, "s " + text, record);
  if (code > kQueryBadFormula && code != kQueryMissingValue) __builtin_trap();
  EscapeHtml(text);
  FormulaWithSubscripts(text);
  DecodeDataSheet(EncodeDataSheet(text));

  const auto file = Folder() / "dats/a.dat";
  std::ofstream(file, std::ios::binary) << text;
  ResetChemDbCursor(cursor);
  for (int steps = 0; steps < 8 && ShowNextChemRecord(context, cursor, record); ++steps) {
  }
  ShowLastChemRecord(context, cursor, record);
  const DataFileLayout before = ScanDataFileLayout(file);
  if (!before.records.empty()) {
    cursor.dataFile = 1;
    cursor.record = 1;
    if (!RunChemDbOperation(context, cursor, ChemDbOperation::kOverwrite, record).ok) __builtin_trap();
    std::ifstream in(file, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t tail = text.size() - before.records.front().end;
    if (after.compare(after.size() - tail, tail, text, before.records.front().end, tail) != 0) __builtin_trap();
  }
  return 0;
}
