#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "base/byte_order_mark.h"
#include "base/regular_file.h"
#include "base/write_folder.h"
#include "base/write_path.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kScratchMark = ".trebin-";
constexpr std::size_t kUniqueLength = 6;  // the X's of mkstemp
constexpr std::size_t kNameLimit = 255;   // bytes in one name on the usual Linux file systems

struct Failure {
  std::string* error;
  int* code;
  bool operator()(const std::string& what) const {
    const int reason = errno;
    const char* why = reason == kForeignLinkError    ? "a symbolic link on the path belongs to another user"
                      : reason == kReplacedFileError ? "another file was put in its place"
                                                     : std::strerror(reason);
    if (error) *error = what + ": " + why;
    if (code) *code = reason;
    return false;
  }
};

// Copies `length` bytes of `source` from `offset` to the end of `fd`: by the kernel when nothing stands in for
// write(), else through a block buffer.
bool CopyRange(int source, std::uint64_t offset, std::uint64_t length, int fd, WriteFunction write) {
  auto from = static_cast<off_t>(offset);
  if (write == ::write) {
    while (length > 0) {
      const ssize_t copied = ::copy_file_range(source, &from, fd, nullptr, length, 0);
      if (copied < 0 && errno == EINTR) continue;
      if (copied <= 0) break;  // not supported here, or the source ended: the block copy goes on or says why
      length -= static_cast<std::uint64_t>(copied);
    }
  }
  constexpr std::size_t kBlock = 256 * 1024;
  std::vector<char> block(length > 0 ? std::min<std::uint64_t>(length, kBlock) : 0);
  while (length > 0) {
    const ssize_t got = ::pread(source, block.data(), std::min<std::uint64_t>(length, block.size()), from);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;
      return false;
    }
    if (!WriteFully(fd, std::string_view(block.data(), static_cast<std::size_t>(got)), write)) return false;
    from += got;
    length -= static_cast<std::uint64_t>(got);
  }
  return true;
}

// ".<target's name>.trebin-XXXXXX", the name cut so that the whole stays within the folder's limit.
std::string ScratchNamePattern(const std::string& targetName) {
  const std::size_t room = kNameLimit - 1 - kScratchMark.size() - kUniqueLength;
  return "." + targetName.substr(0, room) + std::string(kScratchMark) + std::string(kUniqueLength, 'X');
}

// Writes the new content at `fd`, after `mark` (the byte-order mark the new file keeps, or nothing).
using ContentWriter = std::function<bool(int fd, std::string_view mark)>;

std::function<void()>& RewriteStartHook() {
  static std::function<void()> hook;
  return hook;
}

// Where a rewrite writes: the file `name` in the open folder `folder`; `read`, when the content was read under a
// lock, must still be the file there when the new one is renamed over it.
struct Place {
  int folder;
  std::string name;
  fs::path shown;  // for messages
  const FileLock* read;
  bool keepsByteOrderMark = false;  // a byte-order mark that opens the file replaced opens the new one
};

// Gives the new file the old one's owner and group where the process may (root saving a user's file), else
// its group where the user belongs to it; false when it stays wholly the user's.
bool TakeOwnership(int fd, const struct stat& old) {
  return ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

bool RewriteAt(const Place& place, const ContentWriter& writeContent, const Failure& fail) {
  const char* name = place.name.c_str();
  const std::string noScratch = "cannot create a scratch file for " + place.shown.string();
  mode_t mode = 0;
  std::string_view mark;
  struct stat info;
  const bool replaces = ::fstatat(place.folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0;
  if (replaces) {
    const int probe = OpenRegularFileAt(place.folder, name, O_RDWR);
    if (probe < 0) return fail("cannot open " + place.shown.string() + " for update");
    if (place.keepsByteOrderMark) mark = ByteOrderMarkOf(probe);
    ::close(probe);
    mode = info.st_mode & 0777;  // never a set-ID bit on the new file
  }
  std::string scratch;
  // A new file gets what the umask leaves; one that replaces a file gets that file's permissions.
  const int fd = CreateScratchFileAt(place.folder, place.name, &scratch, replaces ? 0600 : kNewFileMode);
  if (fd < 0) return fail(noScratch);
  const auto abandon = [&](const std::string& what, bool open) {
    const int saved = errno;
    if (open) ::close(fd);
    ::unlinkat(place.folder, scratch.c_str(), 0);
    errno = saved;
    return fail(what);
  };
  if (!writeContent(fd, mark)) return abandon("cannot write " + place.shown.string(), true);
  if (replaces && ::fchmod(fd, mode) != 0) return abandon("cannot set the mode of " + place.shown.string(), true);
  if (replaces) TakeOwnership(fd, info);
  if (::fsync(fd) != 0) return abandon("cannot flush " + place.shown.string(), true);
  if (::close(fd) != 0) return abandon("cannot close " + place.shown.string(), false);
  if (place.read) {
    if (const int changed = place.read->CheckStillNamed(); changed != 0) {
      errno = changed;
      return abandon(place.shown.string() + " is no longer the file that was read", false);
    }
  }
  if (::renameat(place.folder, scratch.c_str(), place.folder, name) != 0)
    return abandon("cannot replace " + place.shown.string(), false);
  FlushFolder(place.folder);
  return true;
}

bool Rewrite(const fs::path& link, const ContentWriter& writeContent, std::string* error, int* errorCode,
             bool keepsByteOrderMark) {
  const Failure fail{error, errorCode};
  if (errorCode) *errorCode = 0;
  if (RewriteStartHook()) RewriteStartHook()();
  fs::path target;
  int refused = 0;
  if (!ResolveWritePath(link, &target, &refused)) {
    errno = refused;
    return fail("cannot follow the links to " + link.string());
  }
  const fs::path folderPath = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // Everything below happens in this folder, never where a link put on its path since would lead.
  const WriteFolder folder(folderPath);
  if (folder.Fd() < 0) {
    errno = folder.Error();
    return fail("cannot create a scratch file in " + folderPath.string());
  }
  return RewriteAt({folder.Fd(), target.filename().string(), target, nullptr, keepsByteOrderMark}, writeContent,
                   fail);
}

ContentWriter WholeContent(std::string_view content, WriteFunction write) {
  if (!write) write = ::write;
  return [content, write](int fd, std::string_view mark) {
    return WriteFully(fd, mark, write) && WriteFully(fd, content, write);
  };
}

}  // namespace

bool RewriteFileAtomically(const fs::path& target, std::string_view content, std::string* error,
                           WriteFunction write) {
  return RewriteFileAtomically(target, content, error, nullptr, write);
}

bool RewriteFileAtomically(const fs::path& target, std::string_view content, std::string* error, int* errorCode,
                           WriteFunction write) {
  return Rewrite(target, WholeContent(content, write), error, errorCode, false);
}

bool RewriteFileKeepingByteOrderMark(const fs::path& target, std::string_view content, std::string* error,
                                     int* errorCode, WriteFunction write) {
  return Rewrite(target, WholeContent(content, write), error, errorCode, true);
}

bool RewriteLockedFile(const FileLock& lock, const std::vector<RewritePiece>& pieces, std::string* error,
                       int* errorCode, WriteFunction write) {
  const Failure fail{error, errorCode};
  if (errorCode) *errorCode = 0;
  if (RewriteStartHook()) RewriteStartHook()();
  if (lock.FolderFd() < 0) {
    errno = lock.PlaceError();
    return fail("cannot create a scratch file beside " + lock.Path().string());
  }
  if (!lock.Locked() && lock.Error() != ENOENT) {
    errno = lock.Error();
    return fail("cannot read " + lock.Path().string());
  }
  if (!write) write = ::write;
  const auto writeContent = [&](int fd, std::string_view) {
    for (const RewritePiece& piece : pieces) {
      const bool written = piece.length > 0 ? CopyRange(lock.Fd(), piece.offset, piece.length, fd, write)
                                            : WriteFully(fd, piece.text, write);
      if (!written) return false;
    }
    return true;
  };
  return RewriteAt({lock.FolderFd(), lock.Name(), lock.Path(), &lock}, writeContent, fail);
}

void SetRewriteStartHookForTests(std::function<void()> hook) { RewriteStartHook() = std::move(hook); }

bool WriteFully(int fd, std::string_view content, WriteFunction write) {
  if (!write) write = ::write;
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

void FlushFolder(int folder) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot flush a folder; the rename itself has happened
  ::close(fd);
}

int CreateScratchFile(const fs::path& target, fs::path* scratch) {
  const std::string name = ScratchNamePattern(target.filename().string());
  std::string pattern = (target.has_parent_path() ? target.parent_path() / name : fs::path(name)).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0 && scratch) *scratch = pattern;
  return fd;
}

int CreateScratchFileAt(int folder, const std::string& targetName, std::string* scratch, mode_t mode) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr int kAttempts = 100;
  std::string name = ScratchNamePattern(targetName);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    unsigned char noise[kUniqueLength];
    if (::getrandom(noise, sizeof noise, 0) != static_cast<ssize_t>(sizeof noise)) return -1;
    for (std::size_t i = 0; i < kUniqueLength; ++i)
      name[name.size() - kUniqueLength + i] = kLetters[noise[i] % kLetters.size()];
    const int fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) {
      if (fd >= 0) *scratch = name;
      return fd;
    }
  }
  return -1;
}

std::string ScratchFileOwner(std::string_view name) {
  const std::size_t tail = kScratchMark.size() + kUniqueLength;
  if (name.size() < tail + 2 || name[0] != '.') return {};
  const std::size_t mark = name.size() - tail;
  if (name.substr(mark, kScratchMark.size()) != kScratchMark) return {};
  for (const char c : name.substr(mark + kScratchMark.size()))
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return {};
  return std::string(name.substr(1, mark - 1));
}
