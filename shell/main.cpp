#include <cstdio>
#include <string>

#include "base/data_folder.h"
#include "platform/core/window.h"
#include "platform/driver/app_entry.h"
#include "platform/x11/x11_start.h"
#include "shell/application.h"

int main() {
  std::string error;
  const auto home = ResolveDataFolder(&error);
  const auto shipped = FindShippedDats();
  if (!home || !shipped || !PrepareDataFolder(*home, *shipped, &error)) {
    std::fprintf(stderr, "trebin: cannot prepare the data folder: %s\n",
                 shipped ? error.c_str() : "the shipped dats folder was not found");
    return 1;
  }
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
