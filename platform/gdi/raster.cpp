#include "platform/gdi/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr double kEpsilon = 1e-9;

struct PixelRange {
  int first;
  int last;  // inclusive
};

// Pixels whose centres lie within [lo, hi].
std::optional<PixelRange> CentresWithin(double lo, double hi) {
  const int first = static_cast<int>(std::ceil(lo - 0.5 - kEpsilon));
  const int last = static_cast<int>(std::floor(hi - 0.5 + kEpsilon));
  if (first > last) return std::nullopt;
  return PixelRange{first, last};
}

void AddSpan(SpanList& out, int y, int first, int last) {
  if (first <= last) out.push_back({y, first, last + 1});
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
  std::optional<PixelRange> Row(int y) const {
    if (a <= 0 || b <= 0) return std::nullopt;
    const double t = (y + 0.5 - cy) / b;
    if (std::abs(t) > 1.0 + kEpsilon) return std::nullopt;
    const double half = a * std::sqrt(std::max(0.0, 1.0 - t * t));
    return CentresWithin(cx - half, cx + half);
  }
};

// The pixels of the ellipse's row that have all four neighbours inside it.
std::optional<PixelRange> InteriorRow(const EllipseShape& e, int y) {
  auto row = e.Row(y);
  auto above = e.Row(y - 1);
  auto below = e.Row(y + 1);
  if (!row || !above || !below) return std::nullopt;
  PixelRange inner{std::max({row->first + 1, above->first, below->first}),
                   std::min({row->last - 1, above->last, below->last})};
  if (inner.first > inner.last) return std::nullopt;
  return inner;
}

}  // namespace

void RasterThinLine(POINT from, POINT to, SpanList& out) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  int err = dx + dy;
  int x = from.x;
  int y = from.y;
  while (x != to.x || y != to.y) {
    if (!out.empty() && out.back().y == y && out.back().right == x)
      ++out.back().right;
    else if (!out.empty() && out.back().y == y && out.back().left == x + 1)
      --out.back().left;
    else
      out.push_back({y, x, x + 1});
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
}

void RasterWideLine(POINT from, POINT to, int width, SpanList& out) {
  const double offset = width % 2 ? 0.5 : 0.0;
  const double ax = from.x + offset, ay = from.y + offset;
  const double bx = to.x + offset, by = to.y + offset;
  const double radius = width / 2.0;
  const int top = static_cast<int>(std::floor(std::min(ay, by) - radius)) - 1;
  const int bottom = static_cast<int>(std::ceil(std::max(ay, by) + radius)) + 1;
  for (int y = top; y <= bottom; ++y) {
    auto row = CapsuleRow(ax, ay, bx, by, radius - kEpsilon, y + 0.5);
    if (!row) continue;
    if (auto pixels = CentresWithin(row->lo + 2 * kEpsilon, row->hi - 2 * kEpsilon))
      AddSpan(out, y, pixels->first, pixels->last);
  }
}

void RasterRectangle(const RECT& rect, int penWidth, SpanList* outline, SpanList* interior) {
  if (penWidth <= 0) {
    if (interior)
      for (int y = rect.top; y < rect.bottom - 1; ++y) AddSpan(*interior, y, rect.left, rect.right - 2);
    return;
  }
  const int before = (penWidth - 1) / 2;
  const int after = penWidth - 1 - before;
  const RECT outer{rect.left - before, rect.top - before, rect.right + after, rect.bottom + after};
  const RECT inner{rect.left + after + 1, rect.top + after + 1, rect.right - 1 - before, rect.bottom - 1 - before};
  const bool hasInner = inner.left < inner.right && inner.top < inner.bottom;
  for (int y = outer.top; y < outer.bottom; ++y) {
    if (hasInner && y >= inner.top && y < inner.bottom) {
      if (outline) {
        AddSpan(*outline, y, outer.left, inner.left - 1);
        AddSpan(*outline, y, inner.right, outer.right - 1);
      }
      if (interior) AddSpan(*interior, y, inner.left, inner.right - 1);
    } else if (outline) {
      AddSpan(*outline, y, outer.left, outer.right - 1);
    }
  }
}

void RasterEllipse(const RECT& rect, int penWidth, SpanList* outline, SpanList* interior) {
  const double cx = (rect.left + rect.right) / 2.0;
  const double cy = (rect.top + rect.bottom) / 2.0;
  const double a = (rect.right - rect.left) / 2.0;
  const double b = (rect.bottom - rect.top) / 2.0;
  if (penWidth <= 0) {
    if (!interior) return;
    const EllipseShape smaller{cx - 0.5, cy - 0.5, a - 0.5, b - 0.5};
    for (int y = rect.top; y < rect.bottom - 1; ++y)
      if (auto row = smaller.Row(y)) AddSpan(*interior, y, row->first, row->last);
    return;
  }
  const double extra = (penWidth - 1) / 2.0;
  const EllipseShape outer{cx, cy, a + extra, b + extra};
  const EllipseShape core{cx, cy, a - extra, b - extra};
  const int top = static_cast<int>(std::floor(cy - b - extra)) - 1;
  const int bottom = static_cast<int>(std::ceil(cy + b + extra)) + 1;
  for (int y = top; y <= bottom; ++y) {
    auto row = outer.Row(y);
    if (!row) continue;
    auto inside = InteriorRow(core, y);
    if (!inside) {
      if (outline) AddSpan(*outline, y, row->first, row->last);
      continue;
    }
    if (outline) {
      AddSpan(*outline, y, row->first, inside->first - 1);
      AddSpan(*outline, y, inside->last + 1, row->last);
    }
    if (interior) AddSpan(*interior, y, inside->first, inside->last);
  }
}
