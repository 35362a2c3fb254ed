#include "chemcore/shown_record.h"

#include <algorithm>
#include <utility>

void KeepUnchangedLines(std::vector<std::string>& lines, const std::vector<std::optional<std::string>>& heldNow,
                        const ShownRecord& shown) {
  const std::size_t count = std::min({lines.size(), heldNow.size(), shown.held.size(), shown.stored.size()});
  for (std::size_t i = 0; i < count; ++i)
    if (heldNow[i] && heldNow[i] == shown.held[i]) lines[i] = shown.stored[i];
}

ShownRecord ShownBuiltRecord(std::vector<std::string> stored, const std::vector<std::string>& built,
                             const std::vector<int>& notHeld) {
  stored.resize(std::max(stored.size(), built.size()));
  ShownRecord shown{std::move(stored), {built.begin(), built.end()}};
  for (const int line : notHeld)
    if (line >= 1 && static_cast<std::size_t>(line) <= shown.held.size())
      shown.held[static_cast<std::size_t>(line) - 1].reset();
  return shown;
}
