// The X11 backend's presentation on a real X server (run under Xvfb or on a desktop; skipped without DISPLAY):
// how long a full 640x480 window takes to reach the server, and how much of the window typing into an edit
// line redraws.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/paint_check.h"
#include "platform/core/api.h"
#include "platform/core/window_store.h"
#include "platform/gdi/gdi.h"
#include "platform/x11/x11_backend.h"
#include "platform/x11/x11_start.h"

namespace {

constexpr DWORD kFrame = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
constexpr RECT kEditRect{20, 20, 300, 44};

// An edit line: appends typed characters and invalidates only itself.
LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      std::string text = GetWindowTextString(window);
      TextOut(dc, 2, 2, text);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_CHAR: {
      std::string text = GetWindowTextString(window);
      text = text.size() >= 30 ? std::string() : text + static_cast<char>(wParam);
      SetWindowText(window, text.c_str());
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    }
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

// A 640x480 main window with an edit line, shown on the display.
class Screen {
 public:
  explicit Screen(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    std::string error;
    if (!display || !*display || !StartX11Backend(&error)) {
      state.SkipWithError(("no X display: " + error).c_str());
      return;
    }
    backend_ = RunningX11Backend();
    for (auto [name, brush] : {std::pair{"BenchFrame", COLOR_3DFACE}, std::pair{"BenchEdit", COLOR_WINDOW}}) {
      WNDCLASS window_class;
      window_class.lpfnWndProc = std::string(name) == "BenchEdit" ? &EditProc : &DefWindowProc;
      window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(brush + 1));
      window_class.lpszClassName = name;
      RegisterClass(&window_class);
    }
    frame_ = CreateWindow("BenchFrame", "bench", kFrame, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
    edit_ = CreateWindow("BenchEdit", "", WS_CHILD | WS_VISIBLE, kEditRect.left, kEditRect.top,
                         kEditRect.right - kEditRect.left, kEditRect.bottom - kEditRect.top, frame_, nullptr,
                         nullptr, nullptr);
    SetFocus(edit_);
    for (int i = 0; i < 20; ++i) RunOnce();
  }
  ~Screen() {
    if (!backend_) return;
    ResetWindowSystem();
    StopX11Backend();
  }
  bool ok() const { return backend_ != nullptr; }

  void RunMessages() {
    backend_->DispatchPendingEvents();
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  void RunOnce() {
    RunMessages();
    PresentAndSync();
  }
  void PresentAndSync() {
    PresentDirtySurfaces();
    XSync(backend_->connection().display(), False);
  }

  HWND frame_ = nullptr;
  HWND edit_ = nullptr;
  X11Backend* backend_ = nullptr;
};

void BM_FullWindowReachesServer(benchmark::State& state) {
  Screen screen(state);
  if (!screen.ok()) return;
  cairo_surface_t* surface = GetWindowSurface(screen.frame_);
  Region whole(RECT{0, 0, 640, 480});
  for (auto _ : state) {
    screen.backend_->Present(screen.frame_, surface, whole);
    XSync(screen.backend_->connection().display(), False);
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}
BENCHMARK(BM_FullWindowReachesServer)->Unit(benchmark::kMillisecond);

void BM_TypingRedrawsOnlyTheEdit(benchmark::State& state) {
  Screen screen(state);
  if (!screen.ok()) return;
  double dirty_pixels = 0;
  PaintCheck painted(state);
  for (auto _ : state) {
    InjectKey('A', true, 'a');
    InjectKey('A', false);
    screen.RunMessages();
    RECT dirty = FindWindowRecord(screen.frame_)->dirty.Bounds();
    dirty_pixels = static_cast<double>((dirty.right - dirty.left) * (dirty.bottom - dirty.top));
    screen.PresentAndSync();
  }
  const double edit_pixels = (kEditRect.right - kEditRect.left) * (kEditRect.bottom - kEditRect.top);
  state.counters["dirty_px"] = dirty_pixels;
  state.counters["edit_px"] = edit_pixels;
  state.counters["window_px"] = 640.0 * 480.0;
  if (dirty_pixels > edit_pixels) state.SkipWithError("typing redrew more than the edit");
}
BENCHMARK(BM_TypingRedrawsOnlyTheEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
