// Runs a piece of a test as an ordinary user would: with root's powers over file permissions dropped, so that
// unreadable folders and write-protected files bind it even when the tests run as root.
#pragma once

#include <functional>

// The exit code of `body` run in a child process without those powers (non-zero reports a failure), or -1 when
// the child did not exit.
int RunWithoutPermissionOverride(const std::function<int()>& body);

// Drops those powers for the rest of the calling thread's life; other threads keep theirs (they belong to each
// thread). For a dialog's UI thread: `Driver().Call(&DropPermissionOverrideOfThisThread)`. False when they
// could not be dropped.
bool DropPermissionOverrideOfThisThread();
