#include "bench/support/shipped_data_home.h"

#include <stdlib.h>

#include "base/data_folder.h"

ShippedDataHome::ShippedDataHome(const std::string& name) {
  std::string pattern = (std::filesystem::temp_directory_path() / ("trebin-" + name + "-bench-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return;
  path_ = pattern;
  const auto shipped = FindShippedDats();
  std::string error;
  ready_ = shipped && PrepareDataFolder(path_, *shipped, &error);
}

ShippedDataHome::~ShippedDataHome() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::current_path(start_, ignored);
  std::filesystem::remove_all(path_, ignored);
}
