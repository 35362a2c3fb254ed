#include "base/write_folder.h"

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kStep = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;  // a link is no folder here: ENOTDIR

}  // namespace

WriteFolder::WriteFolder(const fs::path& folder) {
  fd_ = ::open(folder.has_root_directory() ? "/" : ".", kStep);
  for (const fs::path& part : folder.relative_path()) {
    if (fd_ < 0) return;
    if (part.empty() || part == ".") continue;
    const int next = ::openat(fd_, part.c_str(), kStep);
    ::close(fd_);
    fd_ = next;
  }
  if (fd_ < 0) error_ = errno;
}

WriteFolder::~WriteFolder() {
  if (fd_ >= 0) ::close(fd_);
}
