// Makes every file write of the process fail beyond `bytes` while it lives (also for root, unlike file
// permissions): a data-file rewrite then fails as it does on a full disk.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

class WriteLimit {
 public:
  explicit WriteLimit(std::size_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~WriteLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  WriteLimit(const WriteLimit&) = delete;
  WriteLimit& operator=(const WriteLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};
