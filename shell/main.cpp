#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/data_folder.h"

int main() {
  std::string error;
  const auto home = ResolveDataFolder(&error);
  const auto shipped = FindShippedDats();
  if (!home || !shipped || !PrepareDataFolder(*home, *shipped, &error)) {
    std::fprintf(stderr, "trebin: cannot prepare the data folder: %s\n",
                 shipped ? error.c_str() : "the shipped dats folder was not found");
    return 1;
  }
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::fprintf(stderr,
                 "trebin: no X display (DISPLAY is not set). Run it on a desktop, or without a screen as\n"
                 "  xvfb-run -a trebin\n");
    return 1;
  }
  std::fprintf(stderr, "trebin: data folder %s; the window system is not built yet.\n", home->c_str());
  return 1;
}
