// Work that other threads (the test driver, a display reader) hand to the UI thread. The message loops run it
// between messages, so it takes effect in whatever loop is running, nested ones included.
#pragma once

#include <functional>

// Any thread.
void PostUiTask(std::function<void()> task);
// Also called, from the posting thread, after each PostUiTask: lets a backend leave its wait.
void SetUiTaskWakeCallback(void (*wake)());

// UI thread: runs what is queued (and what those tasks queue); true when anything ran.
bool RunUiTasks();
bool HasUiTasks();
// UI thread: blocks until a task is queued or WakeUiThread is called.
void WaitForUiTasks();
// Any thread: ends one WaitForUiTasks without a task (a display event arrived, say).
void WakeUiThread();
