// The molecule viewer on a real X server (run under Xvfb or on a desktop; skipped without DISPLAY): one frame of
// the 2,501 kept atoms painted and presented, until the server has it (XSync), through shared memory and,
// for comparison, through the connection alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/molview/viewer_fixture.h"
#include "platform/x11/x11_backend.h"
#include "platform/x11/x11_start.h"

namespace {

// The window system on DISPLAY for the life of one benchmark.
class OnDisplay {
 public:
  OnDisplay(benchmark::State& state, X11Presentation presentation) {
    const char* display = std::getenv("DISPLAY");
    std::string error;
    if (!display || !*display || !StartX11Backend(&error, presentation)) {
      state.SkipWithError(("no X display: " + error).c_str());
      return;
    }
    backend_ = RunningX11Backend();
  }
  ~OnDisplay() {
    if (!backend_) return;
    ResetWindowSystem();
    StopX11Backend();
  }
  X11Backend* backend() const { return backend_; }

  // Handles X events until `window` is on the screen.
  bool AwaitMapped(HWND window) {
    Display* display = backend_->connection().display();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
      XSync(display, False);
      backend_->DispatchPendingEvents();
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display, backend_->XWindowOf(window), &attributes) &&
          attributes.map_state == IsViewable) {
        XSync(display, False);
        backend_->DispatchPendingEvents();
        return true;
      }
    }
    return false;
  }

  // The pixel the server shows at a point of the window.
  COLORREF PixelOnServer(HWND window, POINT point) {
    XImage* image = XGetImage(backend_->connection().display(), backend_->XWindowOf(window), point.x, point.y, 1,
                              1, AllPlanes, ZPixmap);
    if (!image) return RGB(255, 255, 255);
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
  }

 private:
  X11Backend* backend_ = nullptr;
};

void ViewerFrameOnXServer(benchmark::State& state, X11Presentation presentation) {
  if (!PrepareViewerData()) return state.SkipWithError("no shipped data");
  OnDisplay screen(state, presentation);
  if (!screen.backend()) return;
  {
    OpenViewer viewer;
    if (!screen.AwaitMapped(viewer.window())) return state.SkipWithError("the viewer was not mapped");
    Display* display = screen.backend()->connection().display();
    const RECT area = kViewerFrameArea;
    for (auto _ : state) {
      InvalidateRect(viewer.window(), &area, TRUE);
      UpdateWindow(viewer.window());
      XSync(display, False);
    }
    screen.backend()->DispatchPendingEvents();
    if (!viewer.Painted() || screen.PixelOnServer(viewer.window(), viewer.CentreInWindow()) == RGB(255, 255, 255)) {
      state.SkipWithError("the frame did not reach the server");
    }
    state.counters["atoms"] = static_cast<double>(Molecule.atoms.size());
    state.counters["shared"] = screen.backend()->PresentsThroughSharedMemory() ? 1 : 0;
  }
}
BENCHMARK_CAPTURE(ViewerFrameOnXServer, shared_memory, X11Presentation::kSharedWhenLocal)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ViewerFrameOnXServer, connection, X11Presentation::kConnectionOnly)
    ->Unit(benchmark::kMillisecond);

}  // namespace
