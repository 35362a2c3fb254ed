/*
 * Draws laboratory vessels and flames with cairo. Each vessel function builds its outline in a
 * lambda and passes it to DrawVessel. DrawVessel replays that path three times, because
 * cairo_fill, cairo_clip and cairo_stroke each consume the current path: once to fill the glass,
 * once to clip the liquid, and once to stroke the outline. The liquid runs from liquid.level down
 * to the bottom of the canvas and shows only inside the vessel. DrawFlame paints an outer teardrop
 * and then a half-size one on the same foot.
 */
#include "tools/bitmap_gen/glassware.h"

#include <cmath>
#include <functional>

namespace {

constexpr Colour kGlassFill{235, 245, 252};
constexpr Colour kGlassLine{60, 70, 90};

using PathBuilder = std::function<void(cairo_t*)>;

// Fills the glass, the liquid clipped to it, then outlines it.
void DrawVessel(Canvas& canvas, const PathBuilder& path, Liquid liquid, double line_width) {
  cairo_t* cr = canvas.Context();
  cairo_new_path(cr);
  path(cr);
  canvas.SetSource(kGlassFill);
  cairo_fill(cr);

  // The clip is bounded by save and restore, so the outline stroked afterwards is not clipped to
  // the glass.
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  // The rectangle spans the whole canvas width from the surface down, and the clip trims it to the
  // vessel. If the level lies below the vessel's bottom, no liquid shows.
  canvas.FillRect(0, liquid.level, canvas.Width(), canvas.Height() - liquid.level, liquid.colour);
  // This one-pixel row marks the liquid surface.
  canvas.FillRect(0, liquid.level, canvas.Width(), 1, Blend(liquid.colour, palette::kWhite, 0.35));
  cairo_restore(cr);

  cairo_new_path(cr);
  path(cr);
  canvas.SetSource(kGlassLine);
  // The stroke straddles the path, so half of the line falls outside the glass fill.
  cairo_set_line_width(cr, line_width);
  cairo_stroke(cr);
}

}  // namespace

void DrawConicalFlask(Canvas& canvas, double cx, double bottom_y, double width, double height, Liquid liquid,
                      double line_width) {
  // For the logo flask (width 92, height 118, bottom 168), neck is 27.6, top is 50, the straight
  // neck ends at 87.76 and corner is 7.36.
  double neck = width * 0.3;
  double neck_height = height * 0.32;
  double top = bottom_y - height;
  double corner = width * 0.08;
  DrawVessel(
      canvas,
      [=](cairo_t* cr) {
        // The path starts at the rim flared outward by 0.4 corner and runs counter-clockwise down
        // the left side.
        cairo_move_to(cr, cx - neck / 2 - corner * 0.4, top);
        cairo_line_to(cr, cx - neck / 2, top + corner * 0.4);
        cairo_line_to(cr, cx - neck / 2, top + neck_height);
        cairo_line_to(cr, cx - width / 2 + corner * 0.3, bottom_y - corner);
        // Both control points sit on the sharp corner, which rounds the base corner within one
        // corner length.
        cairo_curve_to(cr, cx - width / 2, bottom_y, cx - width / 2, bottom_y, cx - width / 2 + corner, bottom_y);
        cairo_line_to(cr, cx + width / 2 - corner, bottom_y);
        cairo_curve_to(cr, cx + width / 2, bottom_y, cx + width / 2, bottom_y, cx + width / 2 - corner * 0.3,
                       bottom_y - corner);
        cairo_line_to(cr, cx + neck / 2, top + neck_height);
        cairo_line_to(cr, cx + neck / 2, top + corner * 0.4);
        cairo_line_to(cr, cx + neck / 2 + corner * 0.4, top);
        cairo_close_path(cr);
      },
      liquid, line_width);
}

void DrawRoundFlask(Canvas& canvas, double cx, double cy, double radius, double top_y, Liquid liquid) {
  double neck = radius * 0.7;
  // This is the half-angle the neck subtends at the bulb centre. Since neck / 2 / radius is always
  // 0.35, joint is asin(0.35), about 0.357 rad.
  double joint = std::asin(neck / 2 / radius);
  DrawVessel(
      canvas,
      [=](cairo_t* cr) {
        cairo_move_to(cr, cx - neck / 2, top_y);
        // The arc starts at x = cx - radius·sin(joint) = cx - neck/2, so the implicit line from
        // the current point keeps the neck side vertical. Going the negative way takes the long
        // way round the bulb to the top-right joint.
        cairo_arc_negative(cr, cx, cy, radius, -M_PI / 2 - joint, -M_PI / 2 + joint);
        cairo_line_to(cr, cx + neck / 2, top_y);
        cairo_close_path(cr);
      },
      liquid, 1);
}

void DrawBeaker(Canvas& canvas, double left, double top, double width, double height, Liquid liquid) {
  DrawVessel(
      canvas,
      [=](cairo_t* cr) {
        cairo_move_to(cr, left - 1, top);
        cairo_line_to(cr, left, top + 1);
        // The bottom corners are cut by 1.5-pixel chamfers.
        cairo_line_to(cr, left, top + height - 1.5);
        cairo_line_to(cr, left + 1.5, top + height);
        cairo_line_to(cr, left + width - 1.5, top + height);
        cairo_line_to(cr, left + width, top + height - 1.5);
        cairo_line_to(cr, left + width, top);
        cairo_close_path(cr);
      },
      liquid, 1);
}

void DrawTestTube(Canvas& canvas, double cx, double top, double width, double height, Liquid liquid) {
  double r = width / 2;
  DrawVessel(
      canvas,
      [=](cairo_t* cr) {
        cairo_move_to(cr, cx - r, top);
        // With y pointing down, decreasing from π to 0 passes π/2, the lowest point, so this is
        // the round bottom. Its lowest point is at top + height.
        cairo_arc_negative(cr, cx, top + height - r, r, M_PI, 0);
        cairo_line_to(cr, cx + r, top);
        cairo_close_path(cr);
      },
      liquid, 1);
}

void DrawFlame(Canvas& canvas, Point base, double width, double height, Colour outer, Colour core) {
  cairo_t* cr = canvas.Context();
  // The tip is at base.y - h and the foot at base.y. The widest point, w/2 either side, is 0.2h
  // above the foot.
  auto teardrop = [&](double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, base.x, base.y - h);
    cairo_curve_to(cr, base.x + w * 0.15, base.y - h * 0.6, base.x + w / 2, base.y - h * 0.45, base.x + w / 2,
                   base.y - h * 0.2);
    cairo_curve_to(cr, base.x + w / 2, base.y, base.x + w * 0.2, base.y, base.x, base.y);
    cairo_curve_to(cr, base.x - w * 0.2, base.y, base.x - w / 2, base.y, base.x - w / 2, base.y - h * 0.2);
    cairo_curve_to(cr, base.x - w / 2, base.y - h * 0.45, base.x - w * 0.15, base.y - h * 0.6, base.x,
                   base.y - h);
    cairo_close_path(cr);
  };
  teardrop(width, height);
  canvas.FillPathVertical(base.y - height, base.y, Blend(outer, palette::kWhite, 0.25), outer);
  // The core is half the size and shares the same foot, so it sits in the lower part of the outer
  // flame.
  teardrop(width * 0.5, height * 0.5);
  canvas.FillPathVertical(base.y - height * 0.5, base.y, Blend(core, palette::kWhite, 0.4), core);
}
