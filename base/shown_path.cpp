#include "base/shown_path.h"

#include "base/cp1252.h"

namespace {

constexpr std::size_t kShownPathLength = 60;

}  // namespace

std::string ShownPath(const std::string& path) {
  if (path.size() <= kShownPathLength) return path;
  const std::size_t half = (kShownPathLength - 3) / 2;
  return path.substr(0, half) + "..." + path.substr(path.size() - half);
}

std::string ShownFileSystemPath(const std::string& path) { return ShownPath(Utf8ToCp1252(path)); }
