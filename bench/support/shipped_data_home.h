// The shipped data copied into a new folder under the system's temporary folder ("trebin-NAME-bench-XXXXXX")
// and made the working folder, for a benchmark run that uses it throughout. At the end the old working folder
// comes back and the data folder is removed.
#pragma once

#include <filesystem>
#include <string>

class ShippedDataHome {
 public:
  explicit ShippedDataHome(const std::string& name);
  ~ShippedDataHome();
  ShippedDataHome(const ShippedDataHome&) = delete;
  ShippedDataHome& operator=(const ShippedDataHome&) = delete;

  // False when the folder could not be made or filled.
  bool ready() const { return ready_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path start_ = std::filesystem::current_path();
  std::filesystem::path path_;
  bool ready_ = false;
};
