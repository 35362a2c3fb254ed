#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

bool WriteAll(int fd, std::string_view content, WriteFunction write) {
  while (!content.empty()) {
    const ssize_t written = write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

bool RewriteFileAtomically(const fs::path& target, std::string_view content, std::string* error, WriteFunction write) {
  if (!write) write = ::write;
  mode_t mode = 0644;
  struct stat info;
  if (::stat(target.c_str(), &info) == 0) {
    const int probe = ::open(target.c_str(), O_RDWR);
    if (probe < 0) return Fail(error, "cannot open " + target.string() + " for update");
    ::close(probe);
    mode = info.st_mode & 07777;
  }
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Fail(error, "cannot create a scratch file in " + folder.string());
  const auto abandon = [&](const std::string& what) {
    const int saved = errno;
    ::close(fd);
    ::unlink(name.data());
    errno = saved;
    return Fail(error, what);
  };
  if (!WriteAll(fd, content, write)) return abandon("cannot write " + target.string());
  if (::fchmod(fd, mode) != 0) return abandon("cannot set the mode of " + target.string());
  if (::fsync(fd) != 0) return abandon("cannot flush " + target.string());
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(name.data());
    errno = saved;
    return Fail(error, "cannot close " + target.string());
  }
  if (::rename(name.data(), target.c_str()) != 0) {
    const int saved = errno;
    ::unlink(name.data());
    errno = saved;
    return Fail(error, "cannot replace " + target.string());
  }
  return true;
}
