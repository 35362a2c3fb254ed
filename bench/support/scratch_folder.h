// A new, empty working folder for a benchmark run, under the system's temporary folder ("trebin-bench-XXXXXX",
// or "trebin-NAME-bench-XXXXXX"). The old working folder comes back and the scratch one is removed at the end.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name = "");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Copies each file (a path below `sourceRoot`, such as "dats/datfiles/atomdata/redox.dat") to the same place
  // in the folder.
  void CopyFrom(const std::filesystem::path& sourceRoot, std::initializer_list<const char*> files) const;

 private:
  std::filesystem::path start_ = std::filesystem::current_path();
  std::filesystem::path path_;
};
