// The shipped data copied into a scratch working folder ("trebin-NAME-bench-XXXXXX"), for a benchmark run that
// uses it throughout. At the end the old working folder comes back and the data folder is removed.
#pragma once

#include <filesystem>
#include <string>

#include "bench/support/scratch_folder.h"

class ShippedDataHome {
 public:
  explicit ShippedDataHome(const std::string& name);

  // False when the folder could not be filled.
  bool ready() const { return ready_; }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  ScratchFolder folder_;
  bool ready_ = false;
};
