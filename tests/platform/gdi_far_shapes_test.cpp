// Shapes far larger than the surface, or with far coordinates, paint exactly the pixels they cover on it, and
// cost what the surface shows of them, not their own size.
#include <gtest/gtest.h>

#include <time.h>

#include <functional>

#include "tests/platform/gdi_canvas.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr int R = 1000000;
constexpr int kFar = 1000000000;

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Line(HDC dc, POINT from, POINT to) {
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

struct FarShapeCase {
  const char* what;
  int penWidth;
  std::function<void(HDC)> draw;
  // The expected pixel: '.' white, '#' black (the pen), 'o' grey (the brush).
  std::function<char(int x, int y)> expected;
};

TEST(FarShapes, PaintWhatTheSurfaceShowsAtTheCostOfTheSurface) {
  const FarShapeCase cases[] = {
      {"circle round the surface", 1, [](HDC dc) { Ellipse(dc, 32 - R, 24 - R, 32 + R, 24 + R); },
       [](int, int) { return 'o'; }},
      {"circle whose right edge crosses", 1, [](HDC dc) { Ellipse(dc, 32 - 2 * R, 24 - R, 32, 24 + R); },
       [](int x, int) { return x < 31 ? 'o' : x == 31 ? '#' : '.'; }},
      {"circle whose bottom edge crosses", 1, [](HDC dc) { Ellipse(dc, 32 - R, 24 - 2 * R, 32 + R, 24); },
       [](int, int y) { return y < 23 ? 'o' : y == 23 ? '#' : '.'; }},
      {"circle with a 5-pixel pen", 5, [](HDC dc) { Ellipse(dc, 32 - 2 * R, 24 - R, 32, 24 + R); },
       [](int x, int) { return x < 29 ? 'o' : x <= 33 ? '#' : '.'; }},
      {"clipped circle", 1,
       [](HDC dc) {
         IntersectClipRect(dc, 10, 10, 20, 20);
         Ellipse(dc, 32 - R, 24 - R, 32 + R, 24 + R);
       },
       [](int x, int y) { return x >= 10 && x < 20 && y >= 10 && y < 20 ? 'o' : '.'; }},
      {"rectangle", 1, [](HDC dc) { Rectangle(dc, -R, -R, 40, R); },
       [](int x, int) { return x < 39 ? 'o' : x == 39 ? '#' : '.'; }},
      {"rectangle with a 3-pixel pen", 3, [](HDC dc) { Rectangle(dc, -R, 10, R, R); },
       [](int, int y) { return y < 9 ? '.' : y < 12 ? '#' : 'o'; }},
      {"3-pixel line", 3, [](HDC dc) { Line(dc, {-R, 20}, {R, 20}); },
       [](int, int y) { return y >= 19 && y <= 21 ? '#' : '.'; }},
      {"1-pixel line", 1, [](HDC dc) { Line(dc, {-kFar, 30}, {kFar, 30}); },
       [](int, int y) { return y == 30 ? '#' : '.'; }},
      {"1-pixel diagonal", 1, [](HDC dc) { Line(dc, {-R, -R - 5}, {R, R - 5}); },
       [](int x, int y) { return y == x - 5 ? '#' : '.'; }},
      {"1-pixel line of slope 1/2", 1, [](HDC dc) { Line(dc, {-2 * R, -R}, {2 * R, R}); },
       [](int x, int y) { return y == (x + 1) / 2 ? '#' : '.'; }},
      {"pattern fill", 1, [](HDC dc) { PatBlt(dc, -R, -R, 2 * R, R + 10, PATCOPY); },
       [](int, int y) { return y < 10 ? 'o' : '.'; }},
      {"focus frame", 1,
       [](HDC dc) {
         const RECT frame{-R, -R, 40, R};
         DrawFocusRect(dc, &frame);
       },
       [](int x, int y) { return x == 39 && y % 2 == 1 ? '#' : '.'; }},
  };
  for (const FarShapeCase& c : cases) {
    Canvas canvas(kWidth, kHeight);
    HPEN pen = CreatePen(PS_SOLID, c.penWidth, RGB(0, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(128, 128, 128));
    HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
    HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
    const double start = ThreadSeconds();
    c.draw(canvas.dc());
    const double seconds = ThreadSeconds() - start;
    SelectObject(canvas.dc(), oldPen);
    SelectObject(canvas.dc(), oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    std::string expected;
    for (int y = 0; y < kHeight; ++y) {
      if (y > 0) expected += '\n';
      for (int x = 0; x < kWidth; ++x) expected += c.expected(x, y);
    }
    EXPECT_EQ(canvas.Art(), expected) << c.what;
    // A few rows of a 64 x 48 surface: well under a millisecond, even instrumented.
    EXPECT_LT(seconds, 0.025) << c.what;
  }
}

}  // namespace
