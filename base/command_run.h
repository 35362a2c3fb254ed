// Running a program with an argument vector (never through a shell) for at most a time limit, reading what it
// writes.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct CommandResult {
  int status = -1;         // the exit code; -1 when it did not start, overran its limit or was killed
  std::string output;      // what it wrote to standard output
  std::string errors;      // and to standard error
  bool timed_out = false;  // it had not ended at the limit and was killed
  int start_error = 0;     // the errno value when it could not be started (ENOENT: not found)
};

// argv[0] is looked up in the absolute folders of PATH; standard input is /dev/null; the environment is the
// program's. It runs in a process group of its own: at the limit that group is killed. Returns once the
// program has been reaped and its output read to the end (or to the limit).
CommandResult RunCommand(const std::vector<std::string>& argv, std::chrono::milliseconds limit);
