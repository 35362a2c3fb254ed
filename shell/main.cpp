#include <cstdio>
#include <filesystem>
#include <string>

#include "base/data_folder.h"
#include "platform/core/window.h"
#include "platform/driver/app_entry.h"
#include "platform/x11/x11_start.h"
#include "shell/application.h"
#include "shell/startup_problems.h"

int main() {
  std::string error;
  const auto home = ResolveDataFolder(&error);
  if (!home) {
    std::fprintf(stderr, "trebin: no data folder: %s\n", error.c_str());
    return 1;
  }
  // What cannot be prepared is shown once the main window is there; the program runs with what it has.
  ReportStartupProblems(PrepareDataFolder(*home, FindShippedDats().value_or(std::filesystem::path())));
  if (!StartX11Backend(&error)) {
    std::fprintf(stderr, "trebin: %s\n", error.c_str());
    return 1;
  }
  RegisterTrebinProgram();
  const AppEntry entry = GetAppEntry();
  const int code = entry ? entry() : RunEmptyFrameApp();
  ResetWindowSystem();
  StopX11Backend();
  return code;
}
