/*
 * Runs a program found on PATH in a process group of its own, with /dev/null as standard input and
 * its standard output and error each fed through a close-on-exec pipe. RunCommand spawns it, then
 * polls both non-blocking read ends until the child has ended and both pipes reach end of file, or
 * until the deadline, when the whole group is killed. The child is reaped only once that loop is
 * done.
 */
#include "base/command_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "base/program_on_path.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How often a program that closed its output is looked at until it ends.
constexpr std::chrono::milliseconds kExitPoll{10};

// Owns both ends of one pipe, -1 marking a closed end; the destructor closes whatever is still
// open, so every early return in RunCommand releases them.
struct Pipe {
  int read_end = -1;
  int write_end = -1;
  bool Open() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    read_end = ends[0];
    write_end = ends[1];
    return true;
  }
  void CloseWriteEnd() {
    if (write_end >= 0) close(write_end);
    write_end = -1;
  }
  void CloseReadEnd() {
    if (read_end >= 0) close(read_end);
    read_end = -1;
  }
  ~Pipe() {
    CloseWriteEnd();
    CloseReadEnd();
  }
};

// Starts the program in a process group of its own; its pid, or the errno value as a negative number.
pid_t Start(const std::string& program, const std::vector<std::string>& argv, const Pipe& output, const Pipe& errors) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output.write_end, 1);
  posix_spawn_file_actions_adddup2(&actions, errors.write_end, 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<std::string> arguments = argv;
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, &attributes, pointers.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -spawned;
}

// Reads what is there; false at the end of the pipe (or on an error).
bool ReadSome(int fd, std::string& into) {
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof(buffer));
    if (count > 0) {
      into.append(buffer, static_cast<std::size_t>(count));
      return true;
    }
    if (count < 0 && errno == EINTR) continue;
    // EAGAIN means the non-blocking pipe is only empty for now, so it stays open; end of file or
    // any other error makes the caller close it.
    return count < 0 && errno == EAGAIN;
  }
}

// Whether the child has ended, leaving it unreaped so that its process group cannot be taken by another.
bool Ended(pid_t child) {
  siginfo_t info{};
  // WNOHANG with no change leaves si_pid at the 0 it was cleared to, which is why success alone is
  // not taken as an end.
  return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
  CommandResult result;
  const Clock::time_point deadline = Clock::now() + limit;
  if (argv.empty()) return result;
  const std::optional<std::string> program = FindProgramOnPath(argv[0].c_str());
  if (!program) {
    result.start_error = ENOENT;
    return result;
  }
  Pipe output;
  Pipe errors;
  if (!output.Open() || !errors.Open()) {
    result.start_error = errno;
    return result;
  }
  const pid_t child = Start(*program, argv, output, errors);
  // The parent's copies of the write ends must go, or the read ends would never report end of
  // file.
  output.CloseWriteEnd();
  errors.CloseWriteEnd();
  if (child < 0) {
    result.start_error = -child;
    return result;
  }
  Pipe* const pipes[] = {&output, &errors};
  std::string* const texts[] = {&result.output, &result.errors};
  for (Pipe* pipe : pipes) fcntl(pipe->read_end, F_SETFL, O_NONBLOCK);
  bool ended = false;
  for (;;) {
    ended = ended || Ended(child);
    const bool reading = output.read_end >= 0 || errors.read_end >= 0;
    // Ends only when the child has ended and both pipes are closed, so anything still holding the
    // pipes keeps the loop going until the deadline.
    if (ended && !reading) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      result.timed_out = !ended;
      // The negative pid signals the whole group; timed_out stays false when the child had ended
      // but its pipes were still open at the limit.
      kill(-child, SIGKILL);
      break;
    }
    pollfd polled[2];
    nfds_t count = 0;
    for (Pipe* pipe : pipes) {
      if (pipe->read_end >= 0) polled[count++] = {pipe->read_end, POLLIN, 0};
    }
    // With both pipes closed poll has nothing to wait on, so it sleeps at most kExitPoll before
    // the next Ended check: 2000 ms left gives a 10 ms wait.
    const auto wait = reading ? left : std::min(left, kExitPoll);
    if (poll(polled, count, static_cast<int>(wait.count())) <= 0) continue;
    for (std::size_t i = 0; i < 2; ++i) {
      // Every open end is tried, not only those poll marked; one with nothing to read returns
      // EAGAIN and stays open.
      if (pipes[i]->read_end >= 0 && !ReadSome(pipes[i]->read_end, *texts[i])) pipes[i]->CloseReadEnd();
    }
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!result.timed_out && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}
