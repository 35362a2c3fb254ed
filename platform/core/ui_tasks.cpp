#include "platform/core/ui_tasks.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

struct Inbox {
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<std::function<void()>> tasks;
  bool woken = false;
  std::atomic<bool> has_tasks{false};
  std::atomic<void (*)()> wake{nullptr};
};

Inbox& TheInbox() {
  static Inbox inbox;
  return inbox;
}

}  // namespace

void PostUiTask(std::function<void()> task) {
  Inbox& inbox = TheInbox();
  {
    std::lock_guard lock(inbox.mutex);
    inbox.tasks.push_back(std::move(task));
    inbox.has_tasks = true;
  }
  inbox.ready.notify_all();
  if (auto wake = inbox.wake.load()) wake();
}

void SetUiTaskWakeCallback(void (*wake)()) { TheInbox().wake = wake; }

bool HasUiTasks() { return TheInbox().has_tasks.load(); }

bool RunUiTasks() {
  Inbox& inbox = TheInbox();
  bool ran = false;
  while (inbox.has_tasks.load()) {
    std::function<void()> task;
    {
      std::lock_guard lock(inbox.mutex);
      if (inbox.tasks.empty()) break;
      task = std::move(inbox.tasks.front());
      inbox.tasks.pop_front();
      inbox.has_tasks = !inbox.tasks.empty();
    }
    task();
    ran = true;
  }
  return ran;
}

void WaitForUiTasks() {
  Inbox& inbox = TheInbox();
  std::unique_lock lock(inbox.mutex);
  inbox.ready.wait(lock, [&] { return !inbox.tasks.empty() || inbox.woken; });
  inbox.woken = false;
}

void WakeUiThread() {
  Inbox& inbox = TheInbox();
  {
    std::lock_guard lock(inbox.mutex);
    inbox.woken = true;
  }
  inbox.ready.notify_all();
}
