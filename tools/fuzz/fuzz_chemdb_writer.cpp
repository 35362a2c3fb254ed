// Fuzzes the chemical database's writer: an insert, overwrite or delete on the record a step showed, in any data
// file. The records the operation does not touch keep their bytes, and the new file reads back with the record
// count the operation gives. The first byte picks the operation and the record, the rest is the file.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "reference/database_engine_logic.h"
#include "reference/database_file_scan_logic.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path folder = MakeFuzzFolder("chemdb-writer", "dats");
    if (folder.empty()) __builtin_trap();
    std::ofstream(folder / "dats/opendats.dat") << "dats\\a.dat\n*\n";
    return folder;
  }();
  return folder;
}

std::string ReadBack(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto operation = static_cast<ChemDbOperation>(data[0] % 4);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto file = Folder() / "dats/a.dat";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  const DataFileLayout before = ScanDataFileLayout(file);
  const auto records = static_cast<int>(before.records.size());
  if (records == 0) return 0;
  const int place = 1 + (data[0] / 4) % records;

  ChemDbContext context;
  context.folder = Folder();
  ChemDbCursor cursor;
  ChemRecord record;
  for (int step = 0; step < place; ++step) Require(ShowNextChemRecord(context, cursor, record));
  Require(cursor.record == place);
  record.slots[chem_slot::kName] = "FUZZ";
  Require(RunChemDbOperation(context, cursor, operation, record).ok);

  const std::string after = ReadBack(file);
  const RecordSpan& span = before.records[static_cast<std::size_t>(place) - 1];
  const bool insertAfter = operation == ChemDbOperation::kInsertAfter;
  const bool insert = insertAfter || operation == ChemDbOperation::kInsertBefore;
  // The untouched bytes before the operation's place and after it.
  const std::uint64_t head = insertAfter ? span.end : span.begin;
  const std::uint64_t tailFrom = insert ? head : span.end;
  const std::uint64_t tail = text.size() - tailFrom;
  Require(after.size() >= head && after.compare(0, head, text, 0, head) == 0);
  const bool onlyRecordDeleted = operation == ChemDbOperation::kDelete && records == 1;
  if (!onlyRecordDeleted) {
    Require(after.size() >= tail && after.compare(after.size() - tail, tail, text, tailFrom, tail) == 0);
  }
  int expected = insert ? records + 1 : operation == ChemDbOperation::kDelete ? std::max(records - 1, 1) : records;
  // Deleting the last record of a file without its closing separator leaves the record before it last: when that
  // one has no lines, its separator now closes the file.
  if (operation == ChemDbOperation::kDelete && place == records && records > 1 && !before.closed &&
      before.records[static_cast<std::size_t>(place) - 2].lineCount == 0) {
    --expected;
  }
  Require(static_cast<int>(ScanDataFileLayout(file).records.size()) == expected);
  return 0;
}
