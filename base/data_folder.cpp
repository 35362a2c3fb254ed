#include "base/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

bool CopyMissing(const fs::path& from, const fs::path& to, std::string* error) {
  std::error_code code;
  fs::create_directories(to, code);
  if (code) {
    if (error) *error = "cannot create " + to.string() + ": " + code.message();
    return false;
  }
  for (fs::directory_iterator it(from, code), end; !code && it != end; it.increment(code)) {
    const fs::path target = to / it->path().filename();
    if (it->is_directory()) {
      if (!CopyMissing(it->path(), target, error)) return false;
    } else if (!fs::exists(fs::symlink_status(target))) {
      fs::copy_file(it->path(), target, fs::copy_options::skip_existing, code);
      if (code) {
        if (error) *error = "cannot copy " + it->path().string() + ": " + code.message();
        return false;
      }
    }
  }
  if (code) {
    if (error) *error = "cannot read " + from.string() + ": " + code.message();
    return false;
  }
  return true;
}

}  // namespace

std::optional<fs::path> ResolveDataFolder(std::string* error) {
  if (const char* home = NonEmptyEnv("TREBIN_HOME")) return fs::path(home);
  if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) return fs::path(xdg) / "trebin";
  if (const char* home = NonEmptyEnv("HOME")) return fs::path(home) / ".local" / "share" / "trebin";
  if (error) *error = "neither TREBIN_HOME, XDG_DATA_HOME nor HOME is set";
  return std::nullopt;
}

std::optional<fs::path> FindShippedDats() {
  std::error_code code;
  const fs::path exe = fs::read_symlink("/proc/self/exe", code);
  if (!code) {
    for (const fs::path& candidate : {exe.parent_path() / "dats", exe.parent_path() / ".." / "share" / "trebin" / "dats"})
      if (fs::is_directory(candidate, code)) return candidate;
  }
#ifdef TREBIN_SOURCE_DATS
  if (fs::is_directory(TREBIN_SOURCE_DATS, code)) return fs::path(TREBIN_SOURCE_DATS);
#endif
  return std::nullopt;
}

bool PrepareDataFolder(const fs::path& home, const fs::path& shippedDats, std::string* error) {
  if (!CopyMissing(shippedDats, home / "dats", error)) return false;
  if (::chdir(home.c_str()) != 0) {
    if (error) *error = "cannot enter " + home.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}
