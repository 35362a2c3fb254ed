// An exclusive advisory lock (flock) on a data file, held by a rewrite from its read of the file to the rename
// of the new content over it, so that two programs on one data folder change a file one after the other and
// each sees what the other wrote. A rename replaces the file a waiting lock was taken on, so the lock is taken
// again until it sits on the file the path names now. While the file is missing the lock is held on its folder
// instead, so that two programs creating it do so one after the other too.
#pragma once

#include <filesystem>

class FileLock {
 public:
  // Waits for the lock on the regular file at `path` (links followed), opened for reading. When the file cannot
  // be opened it is not locked: Fd() is -1 and Error() tells why (an errno value, ENOENT when there is none; then
  // the folder is locked until this lock ends).
  explicit FileLock(const std::filesystem::path& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Locked() const { return fd_ >= 0; }
  // The locked file, open read-only at offset 0; the content to check and copy under the lock.
  int Fd() const { return fd_; }
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  int folder_ = -1;
  int error_ = 0;
};
