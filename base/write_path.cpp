#include "base/write_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kLinkLimit = 40;  // the kernel's limit on links in one path

// The kernel's rule for sticky folders: the link is the user's, or its folder's owner made it.
bool MayFollow(const struct stat& link, const fs::path& folder) {
  if (link.st_uid == ::geteuid()) return true;
  struct stat holder;
  return ::stat(folder.empty() ? "." : folder.c_str(), &holder) == 0 && holder.st_uid == link.st_uid;
}

void PushComponents(const fs::path& path, std::vector<fs::path>& pending) {
  std::vector<fs::path> parts(path.begin(), path.end());
  pending.insert(pending.end(), parts.rbegin(), parts.rend());
}

}  // namespace

bool ResolveWritePath(const fs::path& path, fs::path* resolved, int* reason) {
  std::vector<fs::path> pending;  // the components still to walk, the next one last
  PushComponents(path, pending);
  fs::path done = path.has_root_directory() ? fs::path("/") : fs::path();
  int links = 0;
  bool endsInLink = false;
  while (!pending.empty()) {
    const fs::path name = std::move(pending.back());
    pending.pop_back();
    if (name.empty() || name == "." || name.has_root_directory()) continue;
    if (name == "..") {
      done = done.empty() || done.filename() == ".." ? done / ".." : done.parent_path();
      continue;
    }
    const fs::path next = done / name;
    struct stat info;
    // What cannot be looked at is left to the write, which says why it fails.
    if (::lstat(next.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      done = next;
      continue;
    }
    if (++links > kLinkLimit) {
      *reason = ELOOP;
      return false;
    }
    if (!MayFollow(info, done)) {
      *reason = kForeignLinkError;
      return false;
    }
    std::error_code code;
    const fs::path target = fs::read_symlink(next, code);
    if (code) {
      *reason = code.value();
      return false;
    }
    endsInLink = endsInLink || pending.empty();
    if (target.has_root_directory()) done = "/";
    PushComponents(target, pending);
  }
  struct stat info;
  if (endsInLink && ::lstat(done.c_str(), &info) != 0) {
    *reason = errno;
    return false;
  }
  *resolved = std::move(done);
  *reason = 0;
  return true;
}
