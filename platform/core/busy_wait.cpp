#include "platform/core/busy_wait.h"

#include <atomic>
#include <thread>

#include "platform/core/backend.h"
#include "platform/core/cursor.h"
#include "platform/core/paint.h"
#include "platform/core/ui_tasks.h"

void RunKeepingWindowsPainted(const std::function<void()>& work) {
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work();
    done = true;
    PostUiTask([] {});  // wakes the wait below
  });
  while (!done) {
    RunUiTasks();
    while (HWND window = NextWindowToPaint(nullptr)) DispatchPaint(window);
    PresentDirtySurfaces();
    if (!done && !HasUiTasks()) CurrentBackend().WaitForEvents();
  }
  worker.join();
  SetCursor(previous);
}
