// Time from starting a program to its first top-level window being mapped on the X display, the processor
// time its main thread had used by then, and its resident memory once it has settled:
//   startup-map-time [--settle MS] PROGRAM [ARGS...]
// Prints "WALL-MICROSECONDS CPU-MICROSECONDS RSS-KB" and ends the program.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/x11/xlib.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "startup-map-time: %s\n", message.c_str());
  return 1;
}

long ResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Processor time of the process's main thread so far (scheduler statistics, in nanoseconds).
long long CpuMicroseconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long nanoseconds = -1000;
  schedstat >> nanoseconds;
  return nanoseconds / 1000;
}

// Waits for a MapNotify of a window that is not override-redirect (menus and tips are); false when the
// program ended first.
bool WaitForMap(Display* display, pid_t child) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) return true;
    }
    if (waitpid(child, nullptr, WNOHANG) == child) return false;
    poll(&connection, 1, 100);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  long settle_ms = 300;
  if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
    settle_ms = std::strtol(argv[2], nullptr, 10);
    first = 3;
  }
  if (argc <= first) return Fail("usage: startup-map-time [--settle MS] PROGRAM [ARGS...]");
  Display* display = XOpenDisplay(nullptr);
  if (!display) return Fail("cannot open the X display");
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return Fail("cannot start a process");
  if (child == 0) {
    execvp(argv[first], argv + first);
    std::perror(argv[first]);
    _exit(127);
  }
  if (!WaitForMap(display, child)) return Fail(std::string(argv[first]) + " ended without mapping a window");
  const auto mapped = std::chrono::steady_clock::now();
  const long long cpu = CpuMicroseconds(child);
  usleep(static_cast<useconds_t>(settle_ms * 1000));
  const long rss = ResidentKilobytes(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  std::printf("%lld %lld %ld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(mapped - start).count()), cpu,
              rss);
  return 0;
}
