#include "base/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/regular_file.h"
#include "base/write_path.h"

namespace {

int LockWaiting(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& path) {
  if (!ResolveWritePath(path, &path_, &error_)) {
    path_ = path;
    return;
  }
  folder_ = std::make_unique<const WriteFolder>(path_.has_parent_path() ? path_.parent_path() : ".");
  name_ = path_.filename().string();
  if (folder_->Fd() < 0) {
    error_ = folder_->Error();
    return;
  }
  for (;;) {
    const int fd = OpenRegularFileAt(folder_->Fd(), name_.c_str(), O_RDONLY);
    if (fd < 0) {
      error_ = errno;
      if (error_ != ENOENT || folderLock_ >= 0) return;
      // Missing: lock the folder, then look again, as whoever held it may have created the file.
      folderLock_ = ::openat(folder_->Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (folderLock_ < 0) return;
      if (LockWaiting(folderLock_) != 0) {
        ::close(folderLock_);
        folderLock_ = -1;
        return;
      }
      continue;
    }
    if (folderLock_ >= 0) {
      // It is there now, with its own lock.
      ::close(folderLock_);
      folderLock_ = -1;
    }
    if (const int reason = LockWaiting(fd); reason != 0) {
      ::close(fd);
      error_ = reason;
      return;
    }
    // Whoever held the lock may have renamed a new file over the one locked here.
    fd_ = fd;
    if (CheckStillNamed() == 0) {
      error_ = 0;
      return;
    }
    fd_ = -1;
    ::close(fd);
  }
}

FileLock::~FileLock() {
  // Closing a descriptor releases its lock.
  if (fd_ >= 0) ::close(fd_);
  if (folderLock_ >= 0) ::close(folderLock_);
}

int FileLock::CheckStillNamed() const {
  struct stat named, locked;
  if (::fstatat(FolderFd(), name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return errno;
    return Locked() ? kReplacedFileError : 0;
  }
  const bool same = Locked() && ::fstat(fd_, &locked) == 0 && locked.st_dev == named.st_dev &&
                    locked.st_ino == named.st_ino;
  return same ? 0 : kReplacedFileError;
}
