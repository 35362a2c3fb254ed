/*
 * Writes the script into the home folder, runs trebin-script on it through the shell with both
 * output streams going to a log, and returns the exit status together with the log's text.
 */
#include "tests/support/second_program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

SecondProgramRun RunSecondProgram(const fs::path& home, const std::string& script) {
  const fs::path file = home / "second-program.script";
  const fs::path log = home / "second-program.log";
  std::ofstream(file, std::ios::binary) << script;
  // Every path is in single quotes, so spaces in it reach trebin-script unchanged.
  const std::string command = std::string("'") + TREBIN_SCRIPT + "' --home '" + home.string() + "' '" +
                              file.string() + "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(log, std::ios::binary);
  // -1 when the command did not exit normally, for example when a signal ended it.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}
