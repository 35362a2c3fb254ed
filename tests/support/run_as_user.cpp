/*
 * RunAsUser forks, takes the user's ids in the child and reports the child's exit code; GiveToUser
 * changes the owner of a tree without following links.
 */
#include "tests/support/run_as_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A body that itself returns 125 is also reported as -1.
constexpr int kNoIds = 125;

}  // namespace

int RunAsUser(uid_t user, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // Groups and gid are dropped before the uid, since after setuid the child may no longer change
    // them; the gid takes the same number as the uid.
    const bool changed = ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
    // _exit ends the child without the parent's exit handlers or stream flushes.
    _exit(changed ? body() : kNoIds);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == kNoIds) return -1;
  return WEXITSTATUS(status);
}

bool GiveToUser(const std::filesystem::path& path, uid_t user) {
  // Once any chown fails, given stays false; symlink_status keeps a link to a folder from being
  // descended.
  bool given = ::lchown(path.c_str(), user, user) == 0;
  std::error_code code;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(path, code)))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, code))
      given = ::lchown(entry.path().c_str(), user, user) == 0 && given;
  return given && !code;
}
