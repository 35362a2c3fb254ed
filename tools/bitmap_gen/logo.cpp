// The program logo (a flask as the nucleus of an atom on a round badge) and the window icon.
#include <cmath>

#include "tools/bitmap_gen/glassware.h"
#include "tools/bitmap_gen/pictures.h"

namespace {

constexpr Colour kLiquid{40, 190, 140};
constexpr Colour kGold{240, 200, 90};

void DrawBadge(Canvas& canvas, Point centre, double radius) {
  cairo_t* cr = canvas.Context();
  // The inner circle of the gradient is small and offset up and to the left of the centre, and the
  // outer circle is the badge itself.
  cairo_pattern_t* shade =
      cairo_pattern_create_radial(centre.x - radius * 0.3, centre.y - radius * 0.35, radius * 0.1, centre.x,
                                  centre.y, radius);
  cairo_pattern_add_color_stop_rgb(shade, 0, 0.28, 0.45, 0.78);
  cairo_pattern_add_color_stop_rgb(shade, 1, 0.06, 0.13, 0.35);
  cairo_new_path(cr);
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  // cairo_set_source keeps its own reference, so the pattern can be released once the fill is
  // done.
  cairo_pattern_destroy(shade);
  canvas.Ring(centre, radius - 1.5, 3, palette::kWhite);
  canvas.Ring(centre, radius - 6, 1.5, kGold);
}

// Faint benzene ring behind the flask.
void DrawBenzeneRing(Canvas& canvas, Point centre, double radius) {
  cairo_t* cr = canvas.Context();
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    // The vertices lie at 30° + k·60°. With y pointing down, one vertex is straight up and one
    // straight down. The first cairo_line_to acts as a move because there is no current point yet.
    double angle = M_PI / 6 + i * M_PI / 3;
    cairo_line_to(cr, centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
  }
  cairo_close_path(cr);
  canvas.SetSource({255, 255, 255, 60});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  canvas.Ring(centre, radius * 0.62, 3, {255, 255, 255, 45});
}

// Electron orbits around the flask; front is the lower half of each ellipse.
void DrawOrbits(Canvas& canvas, Point centre, bool front) {
  cairo_t* cr = canvas.Context();
  constexpr double kAngles[] = {-M_PI / 6, M_PI / 6, M_PI / 2};
  for (double angle : kAngles) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, angle);
    // This maps the unit circle to an ellipse 84 by 26 around the centre, rotated by angle.
    cairo_scale(cr, 84, 26);
    cairo_new_path(cr);
    if (front) {
      // In the local y-down coordinates, 0..π is the lower half of the ellipse.
      cairo_arc(cr, 0, 0, 1, 0, M_PI);
    } else {
      cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    }
    // The path is built under the transform but restored before stroking, so the 2.5 line width is
    // not stretched by the 84 x 26 scale.
    cairo_restore(cr);
    canvas.SetSource(front ? kGold : Colour{240, 200, 90, 150});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (front) {
      double t = 0.35 * M_PI;
      // The transform has already been restored, so the point at parameter t on the rotated
      // ellipse is computed by hand. Because t lies in (0, π), the electron sits on the front
      // half.
      Point electron{centre.x + 84 * std::cos(t) * std::cos(angle) - 26 * std::sin(t) * std::sin(angle),
                     centre.y + 84 * std::cos(t) * std::sin(angle) + 26 * std::sin(t) * std::cos(angle)};
      canvas.Ball(electron, 6, {250, 120, 60});
    }
  }
}

void DrawBubbles(Canvas& canvas, std::initializer_list<Point> centres, double radius) {
  for (const Point& p : centres) {
    canvas.Ring(p, radius, radius * 0.35, {255, 255, 255, 200});
  }
}

}  // namespace

void DrawLogo(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  const Point centre{100, 100};
  DrawBadge(canvas, centre, 97);
  DrawBenzeneRing(canvas, centre, 70);
  // The back halves are drawn faintly before the flask and the front halves after it, so the
  // orbits appear to pass behind and in front of the nucleus.
  DrawOrbits(canvas, {100, 108}, false);
  // The liquid level of 125 lies inside the flask, which spans y 50 to 168.
  DrawConicalFlask(canvas, 100, 168, 92, 118, {125, kLiquid}, 3);
  DrawBubbles(canvas, {{88, 150}, {108, 140}, {97, 133}, {115, 157}}, 4);
  DrawOrbits(canvas, {100, 108}, true);
}

void DrawIcon(Canvas& canvas) {
  canvas.Clear({0, 0, 0, 0});
  // The 16-pixel icon gets a smaller flask and no bubbles.
  if (canvas.Width() < 32) {
    DrawConicalFlask(canvas, 8, 15.5, 13, 15, {9.5, kLiquid}, 1);
    return;
  }
  DrawConicalFlask(canvas, 16, 30.5, 26, 29, {17.5, kLiquid}, 1.5);
  DrawBubbles(canvas, {{13, 25}, {18.5, 21.5}}, 1.6);
}
