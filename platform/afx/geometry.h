// CPoint, CSize, CRect: the class library's geometry on top of POINT, SIZE and RECT.
#pragma once

#include "platform/types.h"

// Deriving from POINT lets a CPoint be passed wherever a POINT is expected.
class CPoint : public POINT {
 public:
  CPoint() = default;
  CPoint(int x_, int y_) : POINT{x_, y_} {}
  // This conversion is implicit, so a POINT turns into a CPoint without a cast.
  CPoint(POINT point) : POINT(point) {}
  // Signed 16-bit coordinates packed as mouse messages carry them.
  explicit CPoint(LPARAM packed) : POINT{GET_X_LPARAM(packed), GET_Y_LPARAM(packed)} {}
  void Offset(int dx, int dy) { x += dx, y += dy; }
};

class CSize : public SIZE {
 public:
  CSize() = default;
  CSize(int cx_, int cy_) : SIZE{cx_, cy_} {}
  CSize(SIZE size) : SIZE(size) {}
};

class CRect : public RECT {
 public:
  CRect() = default;
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& rect) : RECT(rect) {}
  // The right and bottom edges are the origin plus the size: {10, 20} with {30, 40} gives {10, 20,
  // 40, 60}.
  CRect(POINT top_left, SIZE size) : RECT{top_left.x, top_left.y, top_left.x + size.cx, top_left.y + size.cy} {}

  // The right and bottom edges are exclusive, so the width is right - left with no +1.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return {Width(), Height()}; }
  CPoint TopLeft() const { return {left, top}; }
  CPoint BottomRight() const { return {right, bottom}; }
  // Integer division truncates: left 1 and right 4 give x = 2.
  CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // An inverted rectangle also counts as empty.
  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  // The test is half-open: {0, 0, 10, 10} contains (9, 9) but not (10, 5).
  bool PtInRect(POINT point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }
  void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
  void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
  // Each side moves, so the width grows by 2 * dx; negative values shrink the rectangle.
  void InflateRect(int dx, int dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  // Lets a CRect be passed directly where a RECT pointer is taken.
  operator RECT*() { return this; }
  operator const RECT*() const { return this; }
};
