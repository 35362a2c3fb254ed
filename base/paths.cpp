#include "base/paths.h"

#include <system_error>

#include "base/cp1252.h"

namespace fs = std::filesystem;

namespace {

// The existing entry of `folder` whose name equals `component` ignoring case (exact match first), or the
// lower-case form of `component` when there is none.
std::string MatchComponent(const fs::path& folder, const std::string& component) {
  std::error_code error;
  if (fs::exists(folder / component, error)) return component;
  const fs::path where = folder.empty() ? fs::path(".") : folder;
  for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (EqualsIgnoreCase1252(name, component)) return name;
  }
  return ToLower1252(component);
}

}  // namespace

fs::path MapDataPath(std::string_view name, const fs::path& base) {
  fs::path result;
  fs::path folder = base;
  size_t start = 0;
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) {
    result = "/";
    folder = "/";
    start = 1;
  }
  while (start <= name.size()) {
    size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string component(name.substr(start, end - start));
    start = end + 1;
    if (component.empty() || component == ".") continue;
    const std::string matched = component == ".." ? component : MatchComponent(folder, component);
    result /= matched;
    folder /= matched;
  }
  return result;
}
