#include "base/write_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/write_path.h"

namespace fs = std::filesystem;

namespace {

// A link at a step is opened as itself (O_PATH | O_NOFOLLOW), so what stood there is known without a second look.
constexpr int kStep = O_PATH | O_NOFOLLOW | O_CLOEXEC;

// `fd` (just opened by kStep) when it is a folder, else -1 with errno set: kReplacedByLinkError for a link put
// where a folder was, ENOTDIR for anything else.
int KeepFolder(int fd) {
  if (fd < 0) return -1;
  struct stat info;
  const bool statted = ::fstat(fd, &info) == 0;
  if (statted && S_ISDIR(info.st_mode)) return fd;
  const int reason = !statted ? errno : S_ISLNK(info.st_mode) ? kReplacedByLinkError : ENOTDIR;
  ::close(fd);
  errno = reason;
  return -1;
}

}  // namespace

WriteFolder::WriteFolder(const fs::path& folder) {
  fd_ = ::open(folder.has_root_directory() ? "/" : ".", kStep | O_DIRECTORY);
  const fs::path steps = folder.relative_path();
  for (auto part = steps.begin(); fd_ >= 0 && part != steps.end(); ++part) {
    if (part->empty() || *part == ".") continue;
    const int next = KeepFolder(::openat(fd_, part->c_str(), kStep));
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
