// What several fuzz targets share: a scratch folder for the files a target writes, and the input cut into
// the texts of several fields.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A new folder for one fuzzing run, holding the empty folder `inside` ("dats/datfiles/atomdata", say), removed
// when the target exits. Under $TMPDIR when it is set (run-target.sh gives each run its own, which it removes
// even after a crash), else in memory (/dev/shm) when possible, since every save flushes to disk, else under
// /tmp; an empty path when none works.
inline std::filesystem::path MakeFuzzFolder(const char* name, const char* inside) {
  struct MadeFolders {
    std::vector<std::filesystem::path> folders;
    ~MadeFolders() {
      std::error_code ignored;
      for (const std::filesystem::path& folder : folders) std::filesystem::remove_all(folder, ignored);
    }
  };
  static MadeFolders made;
  const char* chosen = getenv("TMPDIR");
  for (const char* base : {chosen && *chosen ? chosen : "/dev/shm", "/dev/shm", "/tmp"}) {
    std::string pattern = std::string(base) + "/trebin-fuzz-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) continue;
    made.folders.emplace_back(pattern);
    std::filesystem::create_directories(std::filesystem::path(pattern) / inside);
    return pattern;
  }
  return {};
}

// The pieces of `text` between the separators, at least one: "a|b|" gives "a", "b" and "".
inline std::vector<std::string> SplitInput(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) pieces.emplace_back();
    else pieces.back() += c;
  }
  return pieces;
}

// The first `count` pieces of `text`, missing ones empty.
inline std::vector<std::string> SplitInput(std::string_view text, char separator, std::size_t count) {
  std::vector<std::string> pieces = SplitInput(text, separator);
  pieces.resize(count);
  return pieces;
}
