/*
 * FakePrograms writes shell scripts into its own TempDir and puts that folder on PATH while it
 * lives. A silent program writes its own process id and that of its sleep into files beside the
 * script, and LeftOfSilentOne and SilentOneRunning read those files back and check the processes
 * in /proc.
 */
#include "tests/support/fake_programs.h"

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A missing or unreadable file leaves 0, which callers take as a program that never ran.
pid_t PidIn(const fs::path& file) {
  std::ifstream in(file);
  long pid = 0;
  in >> pid;
  return static_cast<pid_t>(pid);
}

// The state letter of /proc/PID/stat ('R', 'S', 'Z'...), 0 when there is no such process.
char StateOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return 0;
  // The command name in parentheses may hold spaces or ')', so the last ')' is used; in "12 (sh) S
  // ..." the state 'S' sits two characters after it.
  const std::size_t name_end = line.rfind(')');
  return name_end == std::string::npos || name_end + 2 >= line.size() ? 0 : line[name_end + 2];
}

bool Running(pid_t pid) {
  const char state = StateOf(pid);
  // A zombie or dead process counts as not running.
  return state != 0 && state != 'Z' && state != 'X';
}

}  // namespace

FakePrograms::FakePrograms(Path path) : old_path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
  const std::string folder = dir_.path().string();
  // kAlone puts only the folder on PATH; otherwise it comes before the old PATH.
  setenv("PATH", (path == Path::kAlone ? folder : folder + ":" + old_path_).c_str(), 1);
}

FakePrograms::~FakePrograms() { setenv("PATH", old_path_.c_str(), 1); }

void FakePrograms::Add(const std::string& name, const std::string& body) const {
  const fs::path script = dir_.Write(name, "#!/bin/sh\n" + body);
  // The permissions become read, write and run for the owner only, so the script can be run.
  fs::permissions(script, fs::perms::owner_all);
}

void FakePrograms::AddSilent(const std::string& name) const {
  // $0 is the script's path, so both id files land in dir_; $$ is the shell's id and $! the
  // sleep's.
  Add(name, "echo $$ > \"$0.pid\"\nsleep 100 &\necho $! > \"$0.child\"\nwait\n");
}

std::string FakePrograms::LeftOfSilentOne(const std::string& name) const {
  const pid_t pid = PidIn(dir_.path() / (name + ".pid"));
  const pid_t child = PidIn(dir_.path() / (name + ".child"));
  if (pid <= 0 || child <= 0) return name + " never ran";
  // A killed sleep may need a moment to end, so it is polled every 10 ms for up to one second.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (Running(child) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // kill with signal 0 finds the process, zombie included, unless errno is ESRCH.
  if (kill(pid, 0) == 0 || errno != ESRCH) return name + " " + std::to_string(pid) + " not reaped";
  if (Running(child)) return "the sleep " + std::to_string(child) + " of " + name + " still running";
  return {};
}

bool FakePrograms::SilentOneRunning(const std::string& name) const {
  const pid_t pid = PidIn(dir_.path() / (name + ".pid"));
  return pid > 0 && Running(pid);
}
