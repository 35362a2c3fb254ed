#include "base/table_rows.h"

std::string BreakTableRows(std::string table) {
  for (std::size_t i = 1; i < table.size(); ++i)
    if (table[i] == '\n') table[i - 1] = '\r';
  return table;
}
