// Runs a piece of a test as another user of the machine would run it: the test command is root, which may
// take any user's ids.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

// The exit code of `body` run in a child process with the uid and gid `user` and no supplementary groups
// (non-zero reports a failure), or -1 when the child did not exit or could not take the ids.
int RunAsUser(uid_t user, const std::function<int()>& body);

// Gives `path` and everything below it (links themselves, not what they lead to) to `user`; false when it could not.
bool GiveToUser(const std::filesystem::path& path, uid_t user);
