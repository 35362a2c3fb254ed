#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "base/refused_read.h"
#include "base/write_folder.h"
#include "base/write_path.h"

namespace {

// O_NONBLOCK: opening a FIFO returns at once instead of waiting for a writer.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// `fd` when it is open on a regular file, else -1 with errno set (the descriptor closed).
int KeepRegularFile(int fd) {
  if (fd < 0) return -1;
  struct stat info;
  const bool statted = ::fstat(fd, &info) == 0;
  if (!statted || !S_ISREG(info.st_mode)) {
    const int reason = !statted ? errno : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = reason;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// The content of the file open at `fd` (-1: not opened, errno set), which it closes.
std::optional<std::string> ReadAndClose(int fd, std::size_t byteLimit) {
  if (fd < 0) return std::nullopt;
  auto content = ReadOpenFile(fd, byteLimit);
  const int reason = errno;
  ::close(fd);
  errno = reason;
  return content;
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, int flags) {
  std::filesystem::path resolved;
  int reason = 0;
  int fd = -1;
  if (ResolveWritePath(path, &resolved, &reason)) {
    const WriteFolder folder(resolved.has_parent_path() ? resolved.parent_path() : ".");
    fd = folder.Fd() < 0 ? -1 : OpenRegularFileAt(folder.Fd(), resolved.filename().c_str(), flags);
    reason = folder.Fd() < 0 ? folder.Error() : errno;
  }
  if (fd < 0) {
    NoteRefusedRead(path, reason);
    errno = reason;
  }
  return fd;
}

int OpenChosenRegularFile(const std::filesystem::path& path, int flags) {
  return KeepRegularFile(::open(path.c_str(), flags | kOpenFlags));
}

int OpenRegularFileAt(int folder, const char* name, int flags) {
  return KeepRegularFile(::openat(folder, name, flags | kOpenFlags | O_NOFOLLOW));
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t byteLimit) {
  return ReadAndClose(OpenRegularFile(path, O_RDONLY), byteLimit);
}

std::optional<std::string> ReadWholeChosenFile(const std::filesystem::path& path, std::size_t byteLimit) {
  return ReadAndClose(OpenChosenRegularFile(path, O_RDONLY), byteLimit);
}

ssize_t ReadSome(int fd, char* into, std::size_t size) {
  ssize_t got = 0;
  do {
    got = ::read(fd, into, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

std::optional<std::string> ReadOpenFile(int fd, std::size_t byteLimit) {
  struct stat info;
  if (::fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > byteLimit) {
    errno = EFBIG;
    return std::nullopt;
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ReadSome(fd, buffer, sizeof buffer);
    if (got == 0) return content;
    if (got < 0) return std::nullopt;
    if (content.size() + static_cast<std::size_t>(got) > byteLimit) {
      errno = EFBIG;
      return std::nullopt;
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
}
