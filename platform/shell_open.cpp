#include "platform/shell_open.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "base/program_on_path.h"

namespace {

constexpr const char* kOpener = "xdg-open";

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

}  // namespace

bool ShellOpen(std::string_view target, std::string* error) {
  if (target.empty()) return Fail(error, "nothing to open");
  if (target.front() == '-') return Fail(error, "cannot open \"" + std::string(target) + "\"");
  auto opener = FindProgramOnPath(kOpener);
  if (!opener) return Fail(error, "xdg-open was not found (install xdg-utils)");

  // Everything the children use is prepared before forking: after fork only exec and _exit run.
  std::string argument(target);
  char* argv[] = {const_cast<char*>(kOpener), argument.data(), nullptr};
  // The opener runs as a grandchild whose parent ends at once, so nobody has to wait for it.
  pid_t child = fork();
  if (child < 0) return Fail(error, "cannot start xdg-open");
  if (child == 0) {
    pid_t grandchild = fork();
    if (grandchild == 0) {
      execv(opener->c_str(), argv);
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Fail(error, "cannot start xdg-open");
  return true;
}
