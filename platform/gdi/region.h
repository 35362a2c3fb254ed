// A set of pixels as a union of non-overlapping rectangles: update regions and clipping.
#pragma once

#include <vector>

#include "platform/types.h"

class Region {
 public:
  Region() = default;
  explicit Region(const RECT& rect);

  bool Empty() const { return rects_.empty(); }
  void Clear() { rects_.clear(); }

  void AddRect(const RECT& rect);
  void Union(const Region& other);
  void Intersect(const RECT& rect);
  void Intersect(const Region& other);
  void Subtract(const RECT& rect);
  void Subtract(const Region& other);
  void Offset(int dx, int dy);

  bool Contains(POINT point) const;
  bool Intersects(const RECT& rect) const;
  // Smallest rectangle holding every pixel; all zero when empty.
  RECT Bounds() const;
  // Non-overlapping, each non-empty, sorted by top then left.
  const std::vector<RECT>& Rects() const { return rects_; }

  friend bool operator==(const Region& a, const Region& b);

 private:
  std::vector<RECT> rects_;
};

bool IsRectEmptyArea(const RECT& rect);
RECT IntersectRects(const RECT& a, const RECT& b);
