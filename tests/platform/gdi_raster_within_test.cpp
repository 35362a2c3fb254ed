// The rasteriser within an area: the pixels it gives are the whole shape's pixels in that area, each once,
// and a shape of any size gives no more spans than the area has rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "platform/gdi/raster.h"

namespace {

using Pixels = std::vector<std::pair<int, int>>;  // (y, x), sorted, repeats kept

constexpr RECT kEverywhere{-1000, -1000, 1000, 1000};
const RECT kWindows[] = {{-3, -2, 4, 3}, {0, 0, 1, 1}, {2, -6, 3, 6}, {-6, 1, 6, 2}, {5, 5, 9, 9}};

Pixels PixelsOf(const SpanList& spans) {
  Pixels pixels;
  for (const Span& span : spans)
    for (int x = span.left; x < span.right; ++x) pixels.push_back({span.y, x});
  std::sort(pixels.begin(), pixels.end());
  return pixels;
}

Pixels Inside(const Pixels& pixels, const RECT& area) {
  Pixels kept;
  for (const auto& [y, x] : pixels)
    if (x >= area.left && x < area.right && y >= area.top && y < area.bottom) kept.push_back({y, x});
  return kept;
}

// The Bresenham walk step by step, up to but not including `to`.
Pixels Walk(POINT from, POINT to) {
  Pixels pixels;
  const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  int err = dx + dy, x = from.x, y = from.y;
  while (x != to.x || y != to.y) {
    pixels.push_back({y, x});
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  std::sort(pixels.begin(), pixels.end());
  return pixels;
}

TEST(RasterWithin, ThinLinesAreTheWalksPixelsInTheArea) {
  for (int x0 = -5; x0 <= 5; ++x0)
    for (int y0 = -5; y0 <= 5; ++y0)
      for (int x1 = -5; x1 <= 5; ++x1)
        for (int y1 = -5; y1 <= 5; ++y1) {
          const POINT from{x0, y0}, to{x1, y1};
          const Pixels walk = Walk(from, to);
          for (const RECT& window : kWindows) {
            SpanList spans;
            RasterThinLine(from, to, window, spans);
            ASSERT_EQ(PixelsOf(spans), Inside(walk, window))
                << x0 << "," << y0 << " -> " << x1 << "," << y1 << " in " << window.left << "," << window.top;
          }
          SpanList all;
          RasterThinLine(from, to, kEverywhere, all);
          ASSERT_EQ(PixelsOf(all), walk) << x0 << "," << y0 << " -> " << x1 << "," << y1;
        }
}

// Each step's pixel worked out on its own: the minor offset (2 step minor + steps) / (2 steps), rounded down.
Pixels StepByStep(POINT from, POINT to, const RECT& area) {
  const long long dx = static_cast<long long>(to.x) - from.x, dy = static_cast<long long>(to.y) - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long steps = std::max(std::llabs(dx), std::llabs(dy)), minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  const long long majorStart = xMajor ? from.x : from.y, minorStart = xMajor ? from.y : from.x;
  const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1, minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const long long low = xMajor ? area.left : area.top, high = (xMajor ? area.right : area.bottom) - 1LL;
  const long long first = std::max(0LL, majorSign > 0 ? low - majorStart : majorStart - high);
  const long long last = std::min(steps - 1, majorSign > 0 ? high - majorStart : majorStart - low);
  using Wide = unsigned __int128;
  Pixels pixels;
  for (long long step = first; step <= last; ++step) {
    const auto offset = static_cast<long long>((2 * static_cast<Wide>(step) * static_cast<Wide>(minor) + steps) /
                                               (2 * static_cast<Wide>(steps)));
    const long long major = majorStart + majorSign * step, other = minorStart + minorSign * offset;
    const long long x = xMajor ? major : other, y = xMajor ? other : major;
    if (x >= area.left && x < area.right && y >= area.top && y < area.bottom)
      pixels.push_back({static_cast<int>(y), static_cast<int>(x)});
  }
  std::sort(pixels.begin(), pixels.end());
  return pixels;
}

// Lines of any length and from far off, through a window: the pixels of each step worked out on its own.
TEST(RasterWithin, LongAndFarThinLinesGiveEachStepsOwnPixel) {
  constexpr RECT kScreen{0, 0, 640, 480};
  std::mt19937 random(53);
  for (const int reach : {700, 100000, 2000000000}) {
    std::uniform_int_distribution<int> coordinate(-reach, reach);
    for (int line = 0; line < 400; ++line) {
      const POINT from{coordinate(random), coordinate(random)}, to{coordinate(random), coordinate(random)};
      SpanList spans;
      RasterThinLine(from, to, kScreen, spans);
      ASSERT_EQ(PixelsOf(spans), StepByStep(from, to, kScreen))
          << from.x << "," << from.y << " -> " << to.x << "," << to.y;
    }
  }
}

TEST(RasterWithin, ShapesInAnAreaAreTheWholeShapesPixelsThere) {
  const RECT rects[] = {{-4, -3, 5, 4}, {-2, -5, 3, 6}, {0, 0, 1, 1}, {-6, -1, 6, 1}, {-3, -3, 4, 4}, {1, 1, 3, 8}};
  for (const RECT& rect : rects)
    for (const int pen : {0, 1, 2, 3, 4, 7})
      for (auto* raster : {&RasterRectangle, &RasterEllipse}) {
        SpanList outline, interior;
        raster(rect, pen, kEverywhere, &outline, &interior);
        for (const RECT& window : kWindows) {
          SpanList cutOutline, cutInterior;
          raster(rect, pen, window, &cutOutline, &cutInterior);
          EXPECT_EQ(PixelsOf(cutOutline), Inside(PixelsOf(outline), window)) << rect.left << "," << rect.top << pen;
          EXPECT_EQ(PixelsOf(cutInterior), Inside(PixelsOf(interior), window)) << rect.left << "," << rect.top;
        }
      }
  const POINT ends[] = {{-4, -3}, {5, 2}, {0, 6}, {-6, 0}, {1, 1}};
  for (const POINT from : ends)
    for (const POINT to : ends)
      for (const int width : {2, 3, 4, 5}) {
        SpanList whole;
        RasterWideLine(from, to, width, kEverywhere, whole);
        for (const RECT& window : kWindows) {
          SpanList cut;
          RasterWideLine(from, to, width, window, cut);
          EXPECT_EQ(PixelsOf(cut), Inside(PixelsOf(whole), window)) << from.x << "," << from.y << " width " << width;
        }
      }
}

TEST(RasterWithin, AShapeOfAnySizeGivesNoMoreSpansThanTheAreaHasRows) {
  constexpr RECT kScreen{0, 0, 640, 480};
  constexpr int kFar = 1000000000;
  // Round the screen, and with an edge across it on the right and at the top.
  const RECT huge[] = {{320 - kFar, 240 - kFar, 320 + kFar, 240 + kFar},
                       {320 - 2 * kFar, 240 - kFar, 320, 240 + kFar},
                       {320 - kFar, 240, 320 + kFar, 240 + 2 * kFar}};
  for (const RECT& rect : huge)
    for (const int pen : {0, 1, 9})
      for (auto* raster : {&RasterRectangle, &RasterEllipse}) {
        SpanList outline, interior;
        raster(rect, pen, kScreen, &outline, &interior);
        EXPECT_LE(outline.size(), 2u * 480u) << rect.left << " pen " << pen;
        EXPECT_LE(interior.size(), 480u) << rect.left << " pen " << pen;
        EXPECT_FALSE(interior.empty()) << rect.left << " pen " << pen;
      }
  const std::pair<POINT, POINT> lines[] = {{{-2 * kFar, -2 * kFar}, {2 * kFar, 2 * kFar}},
                                           {{-2 * kFar, 240}, {2 * kFar, 241}},
                                           {{320, -2 * kFar}, {321, 2 * kFar}},
                                           {{-2 * kFar, -kFar}, {2 * kFar, kFar}}};
  for (const auto& [from, to] : lines) {
    SpanList thin, wide;
    RasterThinLine(from, to, kScreen, thin);
    RasterWideLine(from, to, 7, kScreen, wide);
    EXPECT_FALSE(thin.empty()) << from.x << "," << from.y;
    EXPECT_LE(thin.size(), 480u) << from.x << "," << from.y;
    EXPECT_FALSE(wide.empty()) << from.x << "," << from.y;
    EXPECT_LE(wide.size(), 480u) << from.x << "," << from.y;
  }
}

}  // namespace
