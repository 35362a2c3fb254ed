// A folder held open for making files in it: whatever is renamed or linked on the path to it meanwhile, what
// is created, renamed or removed by name in it stays in that folder.
#pragma once

#include <filesystem>

class WriteFolder {
 public:
  // Opens `folder`, a path ResolveWritePath gave (it holds no links), following no link on the way: a link
  // that stands on it now (put there since it was resolved) fails it with kReplacedByLinkError.
  explicit WriteFolder(const std::filesystem::path& folder);
  ~WriteFolder();
  WriteFolder(const WriteFolder&) = delete;
  WriteFolder& operator=(const WriteFolder&) = delete;

  // An O_PATH descriptor of the folder for the *at calls, or -1.
  int Fd() const { return fd_; }
  // Why it could not be opened (an errno value or kReplacedByLinkError), else 0.
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};
