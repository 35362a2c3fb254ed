// A set of pixels as a union of non-overlapping rectangles: update regions and clipping. The algebra is
// pixman's region code (as the X server and cairo use it).
#pragma once

#include <pixman.h>

#include <vector>

#include "platform/types.h"

class Region {
 public:
  Region();
  explicit Region(const RECT& rect);
  Region(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(const Region& other);
  Region& operator=(Region&& other) noexcept;
  ~Region();

  bool Empty() const;
  void Clear();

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
  // Non-overlapping, each non-empty, sorted by top then left; vertically adjacent bands with the same
  // rectangles are joined, so equal pixel sets give equal lists.
  const std::vector<RECT>& Rects() const;

  friend bool operator==(const Region& a, const Region& b);

 private:
  void Changed() { rectsValid_ = false; }

  pixman_region32_t region_;
  mutable std::vector<RECT> rects_;  // Rects(), made when asked after a change
  mutable bool rectsValid_ = true;
};

bool IsRectEmptyArea(const RECT& rect);
RECT IntersectRects(const RECT& a, const RECT& b);
