/*
 * Keeps the one running X11Backend in a function-local static and installs it as the window
 * system's backend. Starting stops any running backend first, and stopping clears the window
 * system's backend before destroying it.
 */
#include "platform/x11/x11_start.h"

#include <cstdlib>
#include <memory>

#include "platform/x11/x11_backend.h"

namespace {

std::unique_ptr<X11Backend>& Running() {
  static std::unique_ptr<X11Backend> backend;
  return backend;
}

}  // namespace

bool StartX11Backend(std::string* error, X11Presentation presentation) {
  StopX11Backend();
  std::string problem;
  auto connection = X11Connection::Open(std::getenv("DISPLAY"), &problem);
  if (!connection) {
    if (error) *error = problem;
    return false;
  }
  Running() = std::make_unique<X11Backend>(std::move(connection), presentation);
  SetBackend(Running().get());
  return true;
}

void StopX11Backend() {
  if (!Running()) return;
  SetBackend(nullptr);
  Running().reset();
}

X11Backend* RunningX11Backend() { return Running().get(); }
