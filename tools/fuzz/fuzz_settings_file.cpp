// Fuzzes the settings reader with whole settings files: reading never leaves a balancing limit out of its
// bounds, and what is read, saved and read again is what was read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/atomic_file.h"
#include "settings/settings.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = MakeFuzzFolder("settings", "dats");
  return folder;
}

}  // namespace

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
