#include "base/write_folder.h"

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kStep = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;  // a link is no folder here: ENOTDIR

}  // namespace

WriteFolder::WriteFolder(const fs::path& folder) {
  fd_ = ::open(folder.has_root_directory() ? "/" : ".", kStep);
  const fs::path steps = folder.relative_path();
  for (auto part = steps.begin(); fd_ >= 0 && part != steps.end(); ++part) {
    if (part->empty() || *part == ".") continue;
    const int next = ::openat(fd_, part->c_str(), kStep);
    const int reason = errno;
    ::close(fd_);
    fd_ = next;
    errno = reason;
  }
  if (fd_ < 0) error_ = errno;  // why the step that failed, whichever it was, failed
}

WriteFolder::~WriteFolder() {
  if (fd_ >= 0) ::close(fd_);
}
