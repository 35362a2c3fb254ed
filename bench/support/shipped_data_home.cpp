#include "bench/support/shipped_data_home.h"

#include "base/data_folder.h"

ShippedDataHome::ShippedDataHome(const std::string& name) : folder_(name) {
  const auto shipped = FindShippedDats();
  std::string error;
  ready_ = shipped && PrepareDataFolder(folder_.path(), *shipped, &error);
}
