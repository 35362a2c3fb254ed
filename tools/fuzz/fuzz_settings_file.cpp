// Fuzzes the settings reader with whole settings files: reading never leaves a balancing limit out of its
// bounds, and what is read, saved and read again is what was read.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/atomic_file.h"
#include "shell/settings.h"

namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // In memory when possible: every save flushes to disk.
  char folder[] = "/dev/shm/trebin-fuzz-settings-XXXXXX";
  char fallback[] = "/tmp/trebin-fuzz-settings-XXXXXX";
  if (mkdtemp(folder)) {
    Folder() = folder;
  } else if (mkdtemp(fallback)) {
    Folder() = fallback;
  } else {
    return 0;
  }
  std::filesystem::create_directories(Folder() / "dats");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = Folder() / "dats" / "trebpar.dat";
  if (!RewriteFileAtomically(file, std::string(reinterpret_cast<const char*>(data), size), nullptr)) return 0;
  ReadSettings(Folder());
  if (BalanceLimitMin < 1 || BalanceLimitMin > 20 || BalanceLimitMid < 1 || BalanceLimitMid > 20) __builtin_trap();
  const std::string read = SettingsFileText();
  std::size_t lines = 0;
  for (const char c : read) lines += c == '\n';
  if (lines != 100) __builtin_trap();
  if (!WriteSettings(Folder())) __builtin_trap();
  ReadSettings(Folder());
  if (SettingsFileText() != read) __builtin_trap();
  return 0;
}
