#include <benchmark/benchmark.h>

#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/region.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class Screen {
 public:
  Screen()
      : surface_(CreateImageSurface(kWidth, kHeight)),
        dc_(CreateSurfaceDC(surface_.get(), POINT{0, 0}, Region(RECT{0, 0, kWidth, kHeight}))) {}
  ~Screen() { DeleteDC(dc_); }
  HDC dc() const { return dc_; }

 private:
  SurfacePtr surface_;
  HDC dc_;
};

void FillSurface(benchmark::State& state) {
  Screen screen;
  const RECT all{0, 0, kWidth, kHeight};
  HBRUSH brush = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  for (auto _ : state) FillRect(screen.dc(), &all, brush);
}
BENCHMARK(FillSurface);

// A filled circle of radius 1,000,000 pixels centred on the surface costs what the surface shows of it: compare
// with the fill above.
void FillHugeCircle(benchmark::State& state) {
  Screen screen;
  constexpr int kRadius = 1000000;
  HGDIOBJ old = SelectObject(screen.dc(), GetStockObject(LTGRAY_BRUSH));
  for (auto _ : state)
    Ellipse(screen.dc(), kWidth / 2 - kRadius, kHeight / 2 - kRadius, kWidth / 2 + kRadius, kHeight / 2 + kRadius);
  SelectObject(screen.dc(), old);
}
BENCHMARK(FillHugeCircle);

void BlitSurface(benchmark::State& state) {
  Screen screen;
  HDC memory = CreateCompatibleDC(screen.dc());
  HBITMAP bitmap = CreateCompatibleBitmap(screen.dc(), kWidth, kHeight);
  HGDIOBJ old = SelectObject(memory, bitmap);
  for (auto _ : state) BitBlt(screen.dc(), 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
}
BENCHMARK(BlitSurface);

void StretchSurface(benchmark::State& state) {
  Screen screen;
  HDC memory = CreateCompatibleDC(screen.dc());
  HBITMAP bitmap = CreateCompatibleBitmap(screen.dc(), 171, 200);
  HGDIOBJ old = SelectObject(memory, bitmap);
  for (auto _ : state) StretchBlt(screen.dc(), 0, 0, kWidth, kHeight, memory, 0, 0, 171, 200, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
}
BENCHMARK(StretchSurface);

void DrawLines(benchmark::State& state) {
  Screen screen;
  HPEN pen = CreatePen(PS_SOLID, static_cast<int>(state.range(0)), RGB(128, 0, 0));
  HGDIOBJ old = SelectObject(screen.dc(), pen);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      MoveToEx(screen.dc(), (i * 37) % kWidth, (i * 53) % kHeight, nullptr);
      LineTo(screen.dc(), (i * 91 + 200) % kWidth, (i * 17 + 100) % kHeight);
    }
  }
  SelectObject(screen.dc(), old);
  DeleteObject(pen);
}
BENCHMARK(DrawLines)->Arg(1)->Arg(3);

void DrawTextRuns(benchmark::State& state) {
  Screen screen;
  HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv");
  HGDIOBJ old = SelectObject(screen.dc(), font);
  SetBkMode(screen.dc(), TRANSPARENT);
  const std::string text = "Molar mass 98.0785 g/mol";
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i)
      TextOut(screen.dc(), (i * 37) % 500, (i * 53) % 460, text.data(), static_cast<int>(text.size()));
  }
  SelectObject(screen.dc(), old);
  DeleteObject(font);
}
BENCHMARK(DrawTextRuns);

// The dirty area of a repaint: 115 value boxes in a grid, each clipped to the window and added to the dirty
// region as its DC is released (the periodic table's property switch).
void UnionDirtyBoxes(benchmark::State& state) {
  for (auto _ : state) {
    Region dirty;
    for (int i = 0; i < 115; ++i) {
      const LONG x = 4 + (i % 18) * 35, y = 100 + (i / 18) * 41;
      Region clip(RECT{x, y, x + 33, y + 15});
      clip.Intersect(RECT{0, 0, 640, 480});
      dirty.Union(clip);
    }
    benchmark::DoNotOptimize(dirty.Bounds());
  }
}
BENCHMARK(UnionDirtyBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
