#include "base/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/regular_file.h"

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

int LockWaiting(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& path) {
  for (;;) {
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) {
      error_ = errno;
      if (error_ != ENOENT || folder_ >= 0) return;
      // Missing: lock the folder, then look again, as whoever held it may have created the file.
      const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
      folder_ = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (folder_ < 0) return;
      if (LockWaiting(folder_) != 0) {
        ::close(folder_);
        folder_ = -1;
        return;
      }
      continue;
    }
    if (folder_ >= 0) {
      // It is there now, with its own lock.
      ::close(folder_);
      folder_ = -1;
    }
    if (const int reason = LockWaiting(fd); reason != 0) {
      ::close(fd);
      error_ = reason;
      return;
    }
    // Whoever held the lock may have renamed a new file over the one locked here.
    struct stat locked, named;
    if (::fstat(fd, &locked) == 0 && ::stat(path.c_str(), &named) == 0 && SameFile(locked, named)) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

FileLock::~FileLock() {
  // Closing a descriptor releases its lock.
  if (fd_ >= 0) ::close(fd_);
  if (folder_ >= 0) ::close(folder_);
}
