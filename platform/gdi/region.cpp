#include "platform/gdi/region.h"

#include <algorithm>

namespace {

struct Interval {
  LONG left;
  LONG right;
  friend bool operator==(const Interval&, const Interval&) = default;
};

enum class Op { Union, Intersect, Subtract };

bool Apply(Op op, bool inA, bool inB) {
  switch (op) {
    case Op::Union: return inA || inB;
    case Op::Intersect: return inA && inB;
    case Op::Subtract: return inA && !inB;
  }
  return false;
}

// Sorted, merged x intervals of the rectangles that cover the band [top, bottom).
std::vector<Interval> BandIntervals(const std::vector<RECT>& rects, LONG top, LONG bottom) {
  std::vector<Interval> spans;
  for (const RECT& r : rects)
    if (r.top <= top && r.bottom >= bottom) spans.push_back({r.left, r.right});
  std::sort(spans.begin(), spans.end(), [](const Interval& a, const Interval& b) { return a.left < b.left; });
  std::vector<Interval> merged;
  for (const Interval& s : spans) {
    if (!merged.empty() && s.left <= merged.back().right)
      merged.back().right = std::max(merged.back().right, s.right);
    else
      merged.push_back(s);
  }
  return merged;
}

bool Covers(const std::vector<Interval>& spans, LONG x) {
  for (const Interval& s : spans)
    if (s.left <= x && x < s.right) return true;
  return false;
}

std::vector<Interval> CombineIntervals(const std::vector<Interval>& a, const std::vector<Interval>& b, Op op) {
  std::vector<LONG> edges;
  for (const Interval& s : a) edges.insert(edges.end(), {s.left, s.right});
  for (const Interval& s : b) edges.insert(edges.end(), {s.left, s.right});
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<Interval> out;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    if (!Apply(op, Covers(a, edges[i]), Covers(b, edges[i]))) continue;
    if (!out.empty() && out.back().right == edges[i])
      out.back().right = edges[i + 1];
    else
      out.push_back({edges[i], edges[i + 1]});
  }
  return out;
}

// The canonical banded form: horizontal bands, each a list of disjoint intervals; vertically adjacent bands
// with equal intervals are joined, so equal pixel sets give equal rectangle lists.
std::vector<RECT> Combine(const std::vector<RECT>& a, const std::vector<RECT>& b, Op op) {
  std::vector<LONG> ys;
  for (const auto* list : {&a, &b})
    for (const RECT& r : *list) ys.insert(ys.end(), {r.top, r.bottom});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  std::vector<RECT> out;
  std::vector<Interval> previous;
  std::size_t previousStart = 0;
  LONG previousBottom = 0;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    const LONG top = ys[i];
    const LONG bottom = ys[i + 1];
    std::vector<Interval> band =
        CombineIntervals(BandIntervals(a, top, bottom), BandIntervals(b, top, bottom), op);
    if (band.empty()) {
      previous.clear();
      continue;
    }
    if (!previous.empty() && previousBottom == top && band == previous) {
      for (std::size_t k = previousStart; k < out.size(); ++k) out[k].bottom = bottom;
    } else {
      previousStart = out.size();
      for (const Interval& s : band) out.push_back({s.left, top, s.right, bottom});
      previous = std::move(band);
    }
    previousBottom = bottom;
  }
  return out;
}

}  // namespace

bool IsRectEmptyArea(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  return IsRectEmptyArea(r) ? RECT{} : r;
}

Region::Region(const RECT& rect) { AddRect(rect); }

void Region::AddRect(const RECT& rect) {
  if (IsRectEmptyArea(rect)) return;
  rects_ = Combine(rects_, {rect}, Op::Union);
}

void Region::Union(const Region& other) { rects_ = Combine(rects_, other.rects_, Op::Union); }

void Region::Intersect(const RECT& rect) {
  rects_ = IsRectEmptyArea(rect) ? std::vector<RECT>{} : Combine(rects_, {rect}, Op::Intersect);
}

void Region::Intersect(const Region& other) { rects_ = Combine(rects_, other.rects_, Op::Intersect); }

void Region::Subtract(const RECT& rect) {
  if (!IsRectEmptyArea(rect)) rects_ = Combine(rects_, {rect}, Op::Subtract);
}

void Region::Subtract(const Region& other) { rects_ = Combine(rects_, other.rects_, Op::Subtract); }

void Region::Offset(int dx, int dy) {
  for (RECT& r : rects_) r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool Region::Contains(POINT p) const {
  return std::any_of(rects_.begin(), rects_.end(),
                     [&](const RECT& r) { return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom; });
}

bool Region::Intersects(const RECT& rect) const {
  return std::any_of(rects_.begin(), rects_.end(),
                     [&](const RECT& r) { return !IsRectEmptyArea(IntersectRects(r, rect)); });
}

RECT Region::Bounds() const {
  if (rects_.empty()) return {};
  RECT b = rects_.front();
  for (const RECT& r : rects_) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

bool operator==(const Region& a, const Region& b) { return a.rects_ == b.rects_; }
