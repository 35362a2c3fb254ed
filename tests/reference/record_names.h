// Every record name the database's name list gets, in file order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reference/database_engine_logic.h"

inline std::vector<std::string> RecordNames(const ChemDbContext& context) {
  std::vector<std::string> names;
  ReadChemRecordNames(context, [&names](std::string_view name) { names.emplace_back(name); });
  return names;
}
