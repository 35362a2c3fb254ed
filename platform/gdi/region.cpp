#include "platform/gdi/region.h"

#include <algorithm>
#include <utility>

namespace {

// A pixman region of one rectangle (none when the rectangle is empty), freed with the object.
class RectRegion {
 public:
  explicit RectRegion(const RECT& rect) {
    if (IsRectEmptyArea(rect))
      pixman_region32_init(&region_);
    else
      pixman_region32_init_rect(&region_, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                                static_cast<unsigned>(rect.bottom - rect.top));
  }
  ~RectRegion() { pixman_region32_fini(&region_); }
  RectRegion(const RectRegion&) = delete;
  RectRegion& operator=(const RectRegion&) = delete;
  pixman_region32_t* get() { return &region_; }

 private:
  pixman_region32_t region_;
};

pixman_box32_t Box(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

bool IsRectEmptyArea(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  return IsRectEmptyArea(r) ? RECT{} : r;
}

Region::Region() { pixman_region32_init(&region_); }

Region::Region(const RECT& rect) : Region() { AddRect(rect); }

Region::Region(const Region& other) : Region() { pixman_region32_copy(&region_, &other.region_); }

// The region's data moves with its struct; the source is left empty.
Region::Region(Region&& other) noexcept : region_(other.region_) {
  pixman_region32_init(&other.region_);
  other.Changed();
  Changed();
}

Region& Region::operator=(const Region& other) {
  if (this != &other) {
    pixman_region32_copy(&region_, &other.region_);
    Changed();
  }
  return *this;
}

Region& Region::operator=(Region&& other) noexcept {
  if (this != &other) {
    pixman_region32_fini(&region_);
    region_ = other.region_;
    pixman_region32_init(&other.region_);
    other.Changed();
    Changed();
  }
  return *this;
}

Region::~Region() { pixman_region32_fini(&region_); }

bool Region::Empty() const { return !pixman_region32_not_empty(&region_); }

void Region::Clear() {
  pixman_region32_clear(&region_);
  Changed();
}

void Region::AddRect(const RECT& rect) {
  if (IsRectEmptyArea(rect)) return;
  pixman_region32_union_rect(&region_, &region_, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                             static_cast<unsigned>(rect.bottom - rect.top));
  Changed();
}

void Region::Union(const Region& other) {
  pixman_region32_union(&region_, &region_, &other.region_);
  Changed();
}

void Region::Intersect(const RECT& rect) {
  if (IsRectEmptyArea(rect))
    pixman_region32_clear(&region_);
  else
    pixman_region32_intersect_rect(&region_, &region_, rect.left, rect.top,
                                   static_cast<unsigned>(rect.right - rect.left),
                                   static_cast<unsigned>(rect.bottom - rect.top));
  Changed();
}

void Region::Intersect(const Region& other) {
  pixman_region32_intersect(&region_, &region_, &other.region_);
  Changed();
}

void Region::Subtract(const RECT& rect) {
  if (IsRectEmptyArea(rect)) return;
  RectRegion cut(rect);
  pixman_region32_subtract(&region_, &region_, cut.get());
  Changed();
}

void Region::Subtract(const Region& other) {
  pixman_region32_subtract(&region_, &region_, &other.region_);
  Changed();
}

void Region::Offset(int dx, int dy) {
  pixman_region32_translate(&region_, dx, dy);
  Changed();
}

bool Region::Contains(POINT p) const {
  return pixman_region32_contains_point(&region_, p.x, p.y, nullptr);
}

bool Region::Intersects(const RECT& rect) const {
  if (IsRectEmptyArea(rect)) return false;
  pixman_box32_t box = Box(rect);
  return pixman_region32_contains_rectangle(&region_, &box) != PIXMAN_REGION_OUT;
}

RECT Region::Bounds() const {
  if (Empty()) return {};
  const pixman_box32_t* e = pixman_region32_extents(&region_);
  return {e->x1, e->y1, e->x2, e->y2};
}

const std::vector<RECT>& Region::Rects() const {
  if (rectsValid_) return rects_;
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
  rects_.clear();
  rects_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rects_.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  rectsValid_ = true;
  return rects_;
}

bool operator==(const Region& a, const Region& b) {
  return pixman_region32_equal(&a.region_, &b.region_);
}
