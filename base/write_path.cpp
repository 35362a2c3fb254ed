#include "base/write_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kLinkLimit = 40;  // the kernel's limit on links in one path

bool Stat(const fs::path& folder, struct stat* info) {
  return ::stat(folder.empty() ? "." : folder.c_str(), info) == 0;
}

// Whether the owner of `child`, a folder in `parent`, is one whose links may be followed there: the user, root,
// the parent's owner, or whoever the parent's owner alone let put it there. A folder another user made in a
// folder others can write to (or put in place of the one that was there) lends its owner no such trust.
bool OwnerTrusted(const struct stat& child, const fs::path& parent) {
  struct stat holder;
  if (child.st_uid == ::geteuid() || child.st_uid == 0) return true;
  return Stat(parent, &holder) && (holder.st_uid == child.st_uid || (holder.st_mode & (S_IWGRP | S_IWOTH)) == 0);
}

// The kernel's rule for sticky folders: the link is the user's, or the owner of its folder made it and that
// owner is trusted there. Root's links are followed as the user's own: root can do nothing through a link that
// it could not do without one.
bool MayFollow(const struct stat& link, const fs::path& folder, bool folderTrusted) {
  if (link.st_uid == ::geteuid() || link.st_uid == 0) return true;
  struct stat holder;
  return folderTrusted && Stat(folder, &holder) && holder.st_uid == link.st_uid;
}

// The kernel's own rule (protected symlinks): in a sticky folder that everyone may write to, a link is followed
// when it is the user's or the folder owner's; root's links are followed as above.
bool MayFollowAsTheKernel(const struct stat& link, const fs::path& folder) {
  if (link.st_uid == ::geteuid() || link.st_uid == 0) return true;
  struct stat holder;
  if (!Stat(folder, &holder)) return false;
  const bool shared = (holder.st_mode & S_ISVTX) != 0 && (holder.st_mode & S_IWOTH) != 0;
  return !shared || holder.st_uid == link.st_uid;
}

void PushComponents(const fs::path& path, std::vector<fs::path>& pending) {
  std::vector<fs::path> parts(path.begin(), path.end());
  pending.insert(pending.end(), parts.rbegin(), parts.rend());
}

enum class LinkRule { kSave, kKernel };

bool Resolve(const fs::path& path, LinkRule rule, fs::path* resolved, int* reason) {
  std::vector<fs::path> pending;  // the components still to walk, the next one last
  PushComponents(path, pending);
  fs::path done = path.has_root_directory() ? fs::path("/") : fs::path();
  // Whether each folder entered below where the walk starts has a trusted owner (OwnerTrusted); where it
  // starts, and what lies above, is trusted.
  std::vector<bool> trusted;
  int links = 0;
  bool endsInLink = false;
  while (!pending.empty()) {
    const fs::path name = std::move(pending.back());
    pending.pop_back();
    if (name.empty() || name == "." || name.has_root_directory()) continue;
    const bool here = trusted.empty() || trusted.back();
    if (name == "..") {
      if (done.empty() || done.filename() == ".." || done == "/") {
        if (done != "/") done /= "..";
      } else {
        done = done.parent_path();
        trusted.pop_back();
      }
      continue;
    }
    const fs::path next = done / name;
    struct stat info;
    const bool seen = ::lstat(next.c_str(), &info) == 0;
    // What cannot be looked at is left to the write, which says why it fails.
    if (!seen || !S_ISLNK(info.st_mode)) {
      trusted.push_back(here && (!seen || OwnerTrusted(info, done)));
      done = next;
      continue;
    }
    if (++links > kLinkLimit) {
      *reason = ELOOP;
      return false;
    }
    if (rule == LinkRule::kSave ? !MayFollow(info, done, here) : !MayFollowAsTheKernel(info, done)) {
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
    if (target.has_root_directory()) {
      done = "/";
      trusted.clear();
    }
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

}  // namespace

bool ResolveWritePath(const fs::path& path, fs::path* resolved, int* reason) {
  return Resolve(path, LinkRule::kSave, resolved, reason);
}

bool ResolveProtectedPath(const fs::path& path, fs::path* resolved, int* reason) {
  return Resolve(path, LinkRule::kKernel, resolved, reason);
}
