#include "platform/gdi/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr double kEpsilon = 1e-9;
// Pixel positions are held within this: far beyond any surface, exact in a double, and free of overflow
// in the steps of one pixel taken from them.
constexpr double kFarPixel = 1099511627776.0;  // 2^40

long long PixelIndex(double position) { return static_cast<long long>(std::clamp(position, -kFarPixel, kFarPixel)); }

struct PixelRange {
  long long first;
  long long last;  // inclusive
};

// Pixels whose centres lie within [lo, hi].
std::optional<PixelRange> CentresWithin(double lo, double hi) {
  const long long first = PixelIndex(std::ceil(lo - 0.5 - kEpsilon));
  const long long last = PixelIndex(std::floor(hi - 0.5 + kEpsilon));
  if (first > last) return std::nullopt;
  return PixelRange{first, last};
}

// Adds the pixels first..last of row y that lie inside `within`.
void AddSpan(SpanList& out, const RECT& within, long long y, long long first, long long last) {
  if (y < within.top || y >= within.bottom) return;
  first = std::max<long long>(first, within.left);
  last = std::min<long long>(last, within.right - 1LL);
  if (first <= last) out.push_back({static_cast<int>(y), static_cast<int>(first), static_cast<int>(last + 1)});
}

// The rows first..last (inclusive) that lie inside `within`.
struct RowRange {
  int first;
  int last;  // inclusive
};
RowRange RowsWithin(long long first, long long last, const RECT& within) {
  return {static_cast<int>(std::max<long long>(first, within.top)),
          static_cast<int>(std::min<long long>(last, within.bottom - 1LL))};
}

struct Interval {
  double lo;
  double hi;
};

// x values where alpha * x + beta lies in [lo, hi]; all of them (nullopt with `all` set) or none.
std::optional<Interval> SolveLinear(double alpha, double beta, double lo, double hi, bool& all) {
  all = false;
  if (std::abs(alpha) < kEpsilon) {
    all = beta >= lo && beta <= hi;
    return std::nullopt;
  }
  double a = (lo - beta) / alpha;
  double b = (hi - beta) / alpha;
  if (a > b) std::swap(a, b);
  return Interval{a, b};
}

// The x extent of the set of points within `radius` of the segment on the horizontal line y.
std::optional<Interval> CapsuleRow(double ax, double ay, double bx, double by, double radius, double y) {
  std::optional<Interval> result;
  auto merge = [&](Interval part) {
    if (part.lo > part.hi) return;
    result = result ? Interval{std::min(result->lo, part.lo), std::max(result->hi, part.hi)} : part;
  };
  for (auto [px, py] : {std::pair{ax, ay}, std::pair{bx, by}}) {
    const double dy = y - py;
    if (std::abs(dy) < radius) {
      const double half = std::sqrt(radius * radius - dy * dy);
      merge({px - half, px + half});
    }
  }
  const double length = std::hypot(bx - ax, by - ay);
  if (length > kEpsilon) {
    const double ux = (bx - ax) / length;
    const double uy = (by - ay) / length;
    // Along the segment: 0 <= (x - ax) ux + (y - ay) uy <= length.
    bool alongAll = false;
    bool acrossAll = false;
    auto along = SolveLinear(ux, -ax * ux + (y - ay) * uy, 0.0, length, alongAll);
    // Across it: |-(x - ax) uy + (y - ay) ux| < radius.
    auto across = SolveLinear(-uy, ax * uy + (y - ay) * ux, -radius, radius, acrossAll);
    if ((along || alongAll) && (across || acrossAll)) {
      if (along && across)
        merge({std::max(along->lo, across->lo), std::min(along->hi, across->hi)});
      else if (along)
        merge(*along);
      else if (across)
        merge(*across);
    }
  }
  return result;
}

struct EllipseShape {
  double cx, cy, a, b;
  std::optional<PixelRange> Row(long long y) const {
    if (a <= 0 || b <= 0) return std::nullopt;
    const double t = (y + 0.5 - cy) / b;
    if (std::abs(t) > 1.0 + kEpsilon) return std::nullopt;
    const double half = a * std::sqrt(std::max(0.0, 1.0 - t * t));
    return CentresWithin(cx - half, cx + half);
  }
};

// The pixels of the ellipse's row that have all four neighbours inside it.
std::optional<PixelRange> InteriorRow(const EllipseShape& e, long long y) {
  auto row = e.Row(y);
  auto above = e.Row(y - 1);
  auto below = e.Row(y + 1);
  if (!row || !above || !below) return std::nullopt;
  const PixelRange inner{std::max({row->first + 1, above->first, below->first}),
                         std::min({row->last - 1, above->last, below->last})};
  if (inner.first > inner.last) return std::nullopt;
  return inner;
}

}  // namespace

// Every step moves one pixel along the major axis; the other coordinate follows step * minor / steps, rounded
// half up: the pixels of the step-by-step Bresenham walk, found for the visible steps alone.
void RasterThinLine(POINT from, POINT to, const RECT& within, SpanList& out) {
  const long long dx = static_cast<long long>(to.x) - from.x, dy = static_cast<long long>(to.y) - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long steps = std::max(std::llabs(dx), std::llabs(dy));
  const long long minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const long long minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const long long majorStart = xMajor ? from.x : from.y, minorStart = xMajor ? from.y : from.x;
  const long long low = xMajor ? within.left : within.top;
  const long long high = (xMajor ? within.right : within.bottom) - 1LL;
  const long long first = std::max(0LL, majorSign > 0 ? low - majorStart : majorStart - high);
  const long long last = std::min(steps - 1, majorSign > 0 ? high - majorStart : majorStart - low);
  if (first > last) return;
  // The minor offset of a step is (2 step minor + steps) / (2 steps) rounded down: divided once, then carried.
  using Wide = unsigned __int128;
  const auto denominator = 2 * static_cast<unsigned long long>(steps);
  const auto increment = 2 * static_cast<unsigned long long>(minor);
  const Wide numerator = 2 * static_cast<Wide>(first) * static_cast<Wide>(minor) + static_cast<Wide>(steps);
  auto offset = static_cast<long long>(numerator / denominator);
  auto remainder = static_cast<unsigned long long>(numerator % denominator);
  for (long long step = first; step <= last; ++step) {
    if (step > first) {
      remainder += increment;
      if (remainder >= denominator) {
        remainder -= denominator;
        ++offset;
      }
    }
    const long long major = majorStart + majorSign * step, other = minorStart + minorSign * offset;
    const long long x = xMajor ? major : other, y = xMajor ? other : major;
    if (x < within.left || x >= within.right || y < within.top || y >= within.bottom) continue;
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    if (!out.empty() && out.back().y == py && out.back().right == px)
      ++out.back().right;
    else if (!out.empty() && out.back().y == py && out.back().left == px + 1)
      --out.back().left;
    else
      out.push_back({py, px, px + 1});
  }
}

void RasterWideLine(POINT from, POINT to, int width, const RECT& within, SpanList& out) {
  const double offset = width % 2 ? 0.5 : 0.0;
  const double ax = from.x + offset, ay = from.y + offset;
  const double bx = to.x + offset, by = to.y + offset;
  const double radius = width / 2.0;
  const RowRange rows = RowsWithin(PixelIndex(std::floor(std::min(ay, by) - radius)) - 1,
                                   PixelIndex(std::ceil(std::max(ay, by) + radius)) + 1, within);
  for (int y = rows.first; y <= rows.last; ++y) {
    auto row = CapsuleRow(ax, ay, bx, by, radius - kEpsilon, y + 0.5);
    if (!row) continue;
    if (auto pixels = CentresWithin(row->lo + 2 * kEpsilon, row->hi - 2 * kEpsilon))
      AddSpan(out, within, y, pixels->first, pixels->last);
  }
}

void RasterRectangle(const RECT& rect, int penWidth, const RECT& within, SpanList* outline, SpanList* interior) {
  const long long left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
  if (penWidth <= 0) {
    if (!interior) return;
    const RowRange rows = RowsWithin(top, bottom - 2, within);
    for (int y = rows.first; y <= rows.last; ++y) AddSpan(*interior, within, y, left, right - 2);
    return;
  }
  const long long before = (penWidth - 1) / 2;
  const long long after = penWidth - 1 - before;
  const long long outerLeft = left - before, outerRight = right + after;
  const long long innerLeft = left + after + 1, innerTop = top + after + 1;
  const long long innerRight = right - 1 - before, innerBottom = bottom - 1 - before;
  const bool hasInner = innerLeft < innerRight && innerTop < innerBottom;
  const RowRange rows = RowsWithin(top - before, bottom + after - 1, within);
  for (int y = rows.first; y <= rows.last; ++y) {
    if (hasInner && y >= innerTop && y < innerBottom) {
      if (outline) {
        AddSpan(*outline, within, y, outerLeft, innerLeft - 1);
        AddSpan(*outline, within, y, innerRight, outerRight - 1);
      }
      if (interior) AddSpan(*interior, within, y, innerLeft, innerRight - 1);
    } else if (outline) {
      AddSpan(*outline, within, y, outerLeft, outerRight - 1);
    }
  }
}

void RasterEllipse(const RECT& rect, int penWidth, const RECT& within, SpanList* outline, SpanList* interior) {
  const double left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
  const double cx = (left + right) / 2.0;
  const double cy = (top + bottom) / 2.0;
  const double a = (right - left) / 2.0;
  const double b = (bottom - top) / 2.0;
  if (penWidth <= 0) {
    if (!interior) return;
    const EllipseShape smaller{cx - 0.5, cy - 0.5, a - 0.5, b - 0.5};
    const RowRange rows = RowsWithin(rect.top, rect.bottom - 2LL, within);
    for (int y = rows.first; y <= rows.last; ++y)
      if (auto row = smaller.Row(y)) AddSpan(*interior, within, y, row->first, row->last);
    return;
  }
  const double extra = (penWidth - 1) / 2.0;
  const EllipseShape outer{cx, cy, a + extra, b + extra};
  const EllipseShape core{cx, cy, a - extra, b - extra};
  const RowRange rows = RowsWithin(PixelIndex(std::floor(cy - b - extra)) - 1,
                                   PixelIndex(std::ceil(cy + b + extra)) + 1, within);
  for (int y = rows.first; y <= rows.last; ++y) {
    auto row = outer.Row(y);
    if (!row) continue;
    auto inside = InteriorRow(core, y);
    if (!inside) {
      if (outline) AddSpan(*outline, within, y, row->first, row->last);
      continue;
    }
    if (outline) {
      AddSpan(*outline, within, y, row->first, inside->first - 1);
      AddSpan(*outline, within, y, inside->last + 1, row->last);
    }
    if (interior) AddSpan(*interior, within, y, inside->first, inside->last);
  }
}
