/*
 * Draws a small ternary phase diagram. It fills the equilateral triangle white and shades a
 * two-phase region under a curve. It then adds grid lines parallel to each side, the red boundary
 * curve over the grid, a black outline and coloured dots at the three corners. Each later layer is
 * painted over the ones before it.
 */
#include "tools/bitmap_gen/ternary.h"

#include <cmath>

namespace {

Point Lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

void DrawTernaryDiagram(Canvas& canvas, Point apex, double side) {
  const double height = side * std::sqrt(3.0) / 2;
  const Point right{apex.x + side / 2, apex.y + height};
  const Point left{apex.x - side / 2, apex.y + height};
  // The 54-pixel decoration gets 10 divisions. Sides of 40 or less get 4.
  const int divisions = side > 40 ? 10 : 4;
  cairo_t* cr = canvas.Context();

  canvas.FillPolygon({apex, right, left}, palette::kWhite);

  // Two-phase dome with tie lines.
  const Point dome_left = Lerp(left, right, 0.12);
  const Point dome_right = Lerp(left, right, 0.88);
  const double dome_top = apex.y + height * 0.35;
  // The lambda builds the curve open, from 12% to 88% along the base. Closing it along the base
  // makes the fill region, while the stroke leaves it open.
  auto dome = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, dome_left.x, dome_left.y);
    cairo_curve_to(cr, dome_left.x + side * 0.05, dome_top - height * 0.1, dome_right.x - side * 0.15,
                   dome_top - height * 0.15, dome_right.x, dome_right.y);
  };
  dome();
  cairo_close_path(cr);
  canvas.SetSource({200, 225, 250});
  cairo_fill(cr);

  const Colour grid{175, 185, 200};
  // For each i, the three lines are parallel to the sides opposite the apex, the left corner and
  // the right corner.
  for (int i = 1; i < divisions; ++i) {
    double t = static_cast<double>(i) / divisions;
    canvas.Line(Lerp(apex, left, t), Lerp(apex, right, t), 0.5, grid);
    canvas.Line(Lerp(left, apex, t), Lerp(left, right, t), 0.5, grid);
    canvas.Line(Lerp(right, apex, t), Lerp(right, left, t), 0.5, grid);
  }

  // The path is rebuilt because cairo_fill consumed the earlier one.
  dome();
  canvas.SetSource({210, 30, 30});
  cairo_set_line_width(cr, side > 40 ? 1.6 : 1.2);
  cairo_stroke(cr);

  canvas.OutlinePolygon({apex, right, left}, 1, palette::kBlack);
  const double corner = side > 40 ? 2.6 : 1.8;
  canvas.Disc(apex, corner, {40, 90, 200});
  canvas.Disc(right, corner, {40, 160, 60});
  canvas.Disc(left, corner, {230, 150, 20});
}
