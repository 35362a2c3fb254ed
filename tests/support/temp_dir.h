// A fresh folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <string_view>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `content` byte for byte to path()/relative, creating folders.
  std::filesystem::path Write(std::string_view relative, std::string_view content) const;
  std::string Read(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

// The source tree (for shipped data files), from TREBIN_SOURCE_DIR or the compiled-in location.
std::filesystem::path SourceDir();
