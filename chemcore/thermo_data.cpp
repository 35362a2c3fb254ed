#include "chemcore/thermo_data.h"

#include <cmath>
#include <cstdio>

#include "base/line_reader.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/regular_file.h"

std::uint8_t ThermoPropertyIndex = 0;

namespace {

constexpr std::size_t kLineBufferSize = 120;

}  // namespace

std::optional<double> ThermoDataRecord::Value(int line) const {
  if (line < 1 || line > static_cast<int>(lines.size()) || lines[line - 1].empty()) return std::nullopt;
  const double value = AtoF(lines[line - 1]);
  if (!std::isfinite(static_cast<float>(value))) return std::nullopt;
  return value;
}

std::optional<ThermoDataRecord> FindThermoDataRecord(std::string_view key) {
  const std::filesystem::path path = MapDataPath(kThermoDataFile);
  LineReader reader(path);
  ThermoDataRecord record;
  bool found = false;
  int lineNumber = 0;
  std::string piece;
  while (reader.Gets(piece, kLineBufferSize)) {
    if (piece[0] == '\\') {
      if (found) break;
      record.lines.clear();
      lineNumber = 0;
      continue;
    }
    StripLineEnd(piece);
    if (++lineNumber <= ThermoDataRecord::kLastLine) record.lines.push_back(piece);
    if (!found && lineNumber == ThermoDataRecord::kKeyLine && piece == key) found = true;
  }
  if (!found) return std::nullopt;
  return record;
}
