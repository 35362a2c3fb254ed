// Runs a piece of a test as an ordinary user would: in a child process whose root powers over file permissions
// are dropped, so unreadable folders and write-protected files bind it even when the tests run as root.
#pragma once

#include <functional>

// The exit code of `body` run in the child (non-zero reports a failure), or -1 when the child did not exit.
int RunWithoutPermissionOverride(const std::function<int()>& body);
