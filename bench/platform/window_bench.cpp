// Window system costs: a window with 100 children created, painted and destroyed; a full repaint of it.
#include <benchmark/benchmark.h>

#include "bench/support/paint_check.h"
#include "platform/core/api.h"
#include "platform/gdi/colors.h"

namespace {

constexpr int kChildren = 100;

void RegisterClasses() {
  ResetWindowSystem();
  WNDCLASS window_class;
  window_class.lpfnWndProc = &DefWindowProc;
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
  window_class.lpszClassName = "BenchTop";
  RegisterClass(&window_class);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
  window_class.lpszClassName = "BenchChild";
  RegisterClass(&window_class);
}

HWND CreateWindowWithChildren() {
  HWND top = CreateWindow("BenchTop", "bench", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                          nullptr, nullptr);
  for (int i = 0; i < kChildren; ++i) {
    CreateWindow("BenchChild", "child", WS_CHILD | WS_VISIBLE | WS_BORDER, (i % 10) * 64, (i / 10) * 48, 60, 44,
                 top, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(i + 1)), nullptr, nullptr);
  }
  return top;
}

void PaintAll() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
}

void BM_CreatePaintDestroy100Children(benchmark::State& state) {
  RegisterClasses();
  PaintCheck painted(state);
  for (auto _ : state) {
    HWND top = CreateWindowWithChildren();
    PaintAll();
    DestroyWindow(top);
  }
  ResetWindowSystem();
}
BENCHMARK(BM_CreatePaintDestroy100Children)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint640x480With100Children(benchmark::State& state) {
  RegisterClasses();
  HWND top = CreateWindowWithChildren();
  PaintAll();
  PaintCheck painted(state);
  for (auto _ : state) {
    InvalidateRect(top, nullptr, TRUE);
    PaintAll();
  }
  ResetWindowSystem();
}
BENCHMARK(BM_FullRepaint640x480With100Children)->Unit(benchmark::kMicrosecond);

}  // namespace
