// Running a program with an argument vector (never through a shell) and reading what it writes.
#pragma once

#include <string>
#include <vector>

struct CommandResult {
  int status = -1;  // the exit code; -1 when it could not run or did not end normally
  std::string output;
};

// argv[0] is looked up on PATH; standard input and error are /dev/null.
CommandResult RunCommand(const std::vector<std::string>& argv);
