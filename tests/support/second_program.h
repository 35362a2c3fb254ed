// A second program on a test's data folder, as a user would start it: trebin-script running a script.
#pragma once

#include <filesystem>
#include <string>

struct SecondProgramRun {
  int status = -1;     // the exit status, 0 when every line of the script held
  std::string output;  // what it wrote, for the failure message
};

SecondProgramRun RunSecondProgram(const std::filesystem::path& home, const std::string& script);
