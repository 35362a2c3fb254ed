// An exclusive advisory lock (flock) on a data file, held by a rewrite from its read of the file to the rename
// of the new content over it, so that two programs on one data folder change a file one after the other and
// each sees what the other wrote. A rename replaces the file a waiting lock was taken on, so the lock is taken
// again until it sits on the file the path names now. While the file is missing the lock is held on its folder
// instead, so that two programs creating it do so one after the other too.
//
// The file is reached as a save reaches it: the links on its path followed only as ResolveWritePath allows, its
// folder held open (WriteFolder) and the file opened there without following a link. A rewrite under the lock
// (RewriteLockedFile) writes in that folder, so what it read never comes from anywhere the write would refuse.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/write_folder.h"

// Why a rewrite under a lock was refused: the name no longer stands for the file that was read. Not an errno value.
inline constexpr int kReplacedFileError = 0x10001;

class FileLock {
 public:
  // Waits for the lock on the regular file at `path`, opened for reading. When the file cannot be opened it is
  // not locked: Fd() is -1 and Error() tells why (an errno value or kForeignLinkError; ENOENT when there is none,
  // and then its folder is locked until this lock ends).
  explicit FileLock(const std::filesystem::path& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Locked() const { return fd_ >= 0; }
  // The locked file, open read-only at offset 0; the content to check and copy under the lock.
  int Fd() const { return fd_; }
  int Error() const { return error_; }

  // Where a rewrite under the lock writes: the folder the file was looked for in (-1 when it could not be
  // reached; PlaceError() says why) and the file's name there.
  int FolderFd() const { return folder_ ? folder_->Fd() : -1; }
  int PlaceError() const { return folder_ ? folder_->Error() : error_; }
  const std::string& Name() const { return name_; }
  // The file's path with the links on it followed (as given when they could not be).
  const std::filesystem::path& Path() const { return path_; }

  // 0 when the name still stands for the file that was locked (or, when there was none, for nothing);
  // kReplacedFileError when something else stands there now, or why it could not be looked at.
  int CheckStillNamed() const;

 private:
  std::filesystem::path path_;
  std::unique_ptr<const WriteFolder> folder_;
  std::string name_;
  int fd_ = -1;
  int folderLock_ = -1;
  int error_ = 0;
};
