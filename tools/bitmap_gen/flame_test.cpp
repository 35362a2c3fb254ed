// Flame colours of seven metals side by side, one 24-pixel column each, on a dark ground.
#include <cmath>

#include "tools/bitmap_gen/glassware.h"
#include "tools/bitmap_gen/pictures.h"

namespace {

struct FlameColour {
  const char* symbol;
  Colour outer;
  Colour core;
};

constexpr FlameColour kFlames[] = {
    {"Li", {220, 20, 60}, {255, 130, 150}},  {"Na", {255, 185, 0}, {255, 240, 150}},
    {"K", {180, 120, 255}, {230, 205, 255}}, {"Ca", {255, 95, 20}, {255, 185, 120}},
    {"Sr", {235, 15, 15}, {255, 120, 110}},  {"Ba", {140, 220, 60}, {215, 255, 170}},
    {"Cu", {20, 200, 170}, {170, 255, 235}},
};

constexpr int kColumn = 24;
constexpr double kFlameFoot = 92;

// Alpha falls from 0.45 at the centre to 0 at the rim, so the glow fades out into the background.
void DrawGlow(Canvas& canvas, Point centre, double radius, Colour colour) {
  cairo_t* cr = canvas.Context();
  cairo_pattern_t* glow = cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
  cairo_pattern_add_color_stop_rgba(glow, 0, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 0);
  cairo_new_path(cr);
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

}  // namespace

void DrawFlameTest(Canvas& canvas) {
  // The full-size rectangle is built here because FillPathVertical fills a path that the caller
  // supplies.
  cairo_new_path(canvas.Context());
  cairo_rectangle(canvas.Context(), 0, 0, canvas.Width(), canvas.Height());
  canvas.FillPathVertical(0, canvas.Height(), {20, 22, 38}, {48, 50, 66});
  for (int i = 0; i < static_cast<int>(std::size(kFlames)); ++i) {
    const FlameColour& flame = kFlames[i];
    // Column centres: i = 0 gives x 12 and i = 6 gives x 156, so the seven columns cover 168
    // pixels.
    const double cx = kColumn * i + kColumn / 2.0;
    // The glow is drawn first, 30 pixels above the foot, so the flame paints over it.
    DrawGlow(canvas, {cx, kFlameFoot - 30}, 16, flame.outer);
    DrawFlame(canvas, {cx, kFlameFoot}, 16, 74, flame.outer, flame.core);
    // Burner mouth.
    canvas.FillRect(cx - 4, kFlameFoot, 8, 9, {110, 115, 125});
    canvas.FillRect(cx - 4, kFlameFoot, 3, 9, {170, 175, 185});
    canvas.FillRect(cx - 5, kFlameFoot, 10, 2, {140, 145, 155});
    canvas.Text(flame.symbol, {cx, 120}, 12, palette::kWhite, Align::kCentre, true);
  }
}
