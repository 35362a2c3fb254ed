// A small program on the X11 backend for the smoke test: a main window, a button, a modal dialog with an edit
// line. Prints what was typed into the dialog and exits when the main window closes.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/api.h"
#include "platform/resources/resource_store.h"
#include "platform/x11/x11_start.h"
#include "tools/x11-smoke/smoke_windows.h"

namespace {

// The program's icon straight from the source tree when the resources are not compiled in.
void RegisterIconBitmaps() {
  for (const char* name : {"TRBN_32", "TRBN_16"}) {
    if (FindResource(ResourceType::Bitmap, name)) continue;
    std::ifstream file(std::string(TREBIN_SOURCE_DIR) + "/resources/bitmaps/" + name + ".png", std::ios::binary);
    if (file) RegisterResource(ResourceType::Bitmap, name, std::string(std::istreambuf_iterator<char>(file), {}));
  }
}

}  // namespace

int main() {
  std::string error;
  if (!StartX11Backend(&error)) {
    std::fprintf(stderr, "x11-smoke: %s\n", error.c_str());
    return 1;
  }
  RegisterIconBitmaps();
  RegisterSmokeClasses();
  if (!CreateSmokeFrame()) {
    std::fprintf(stderr, "x11-smoke: cannot create the main window\n");
    return 1;
  }
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  ResetWindowSystem();
  StopX11Backend();
  std::printf("closed cleanly\n");
  return static_cast<int>(msg.wParam);
}
