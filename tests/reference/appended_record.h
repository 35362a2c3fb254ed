// Test records written through the engine: each appended to the end of its data file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reference/database_engine_logic.h"

// Appends a record holding `slots` (slot number, text), every other slot empty, to data file `dataFile` (1 = the
// index's first); true when it was written.
inline bool AppendChemRecord(const ChemDbContext& context, int dataFile,
                             const std::vector<std::pair<int, std::string>>& slots) {
  ChemDbCursor cursor;
  cursor.dataFile = dataFile;
  cursor.record = 100;
  ChemRecord record;
  for (const auto& [slot, text] : slots) record.slots[static_cast<std::size_t>(slot)] = text;
  return RunChemDbOperation(context, cursor, ChemDbOperation::kInsertAfter, record).ok;
}
