// Work of a few seconds that is not the UI's (waiting for a program, say), done on a thread of its own while
// the UI thread keeps answering: windows are painted and presented and UI tasks run, under the wait cursor.
// No input is taken meanwhile: it waits in the queue for the loop that runs next, as no idle hook is called.
#pragma once

#include <functional>

// UI thread: returns once `work` has returned.
void RunKeepingWindowsPainted(const std::function<void()>& work);
