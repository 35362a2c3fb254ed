#include "bench/support/scratch_folder.h"

#include <stdlib.h>

ScratchFolder::ScratchFolder(const std::string& name) {
  const std::string prefix = name.empty() ? "trebin-" : "trebin-" + name + "-";
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "bench-XXXXXX")).string();
  if (mkdtemp(pattern.data())) path_ = pattern;
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::filesystem::current_path(start_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::CopyFrom(const std::filesystem::path& sourceRoot, std::initializer_list<const char*> files) const {
  for (const char* file : files) {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::filesystem::copy_file(sourceRoot / file, path_ / file);
  }
}
