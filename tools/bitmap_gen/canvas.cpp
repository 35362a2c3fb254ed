/*
 * Wraps a cairo image surface in one cairo context that every drawing call shares, converting
 * 0-255 colour channels to cairo's 0-1 range. Most shape methods build a path, set the source
 * colour, then fill or stroke, which uses up the path; FillPathVertical is the exception and fills
 * a path the caller has already built. Text is measured with TextWidth before drawing so it can be
 * aligned, and the font that measuring selects is the one drawing then uses. SetPixel bypasses the
 * context and writes straight into the surface's memory.
 */
#include "tools/bitmap_gen/canvas.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Maps a channel to cairo's range: 255 gives 1.0 and 128 gives about 0.502.
double Unit(int byte) { return byte / 255.0; }

// Traces four quarter-arcs clockwise from the top-right corner in y-down space; the new sub-path
// keeps any earlier current point from being joined to the first arc.
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

}  // namespace

Colour Blend(Colour a, Colour b, double t) {
  // Rounds each channel and does not clamp t: mixing 192 with 255 at t = 0.4 gives 192 + 63 * 0.4
  // = 217.2, which rounds to 217.
  auto mix = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// cairo_create keeps its own reference to the surface; the round joins and caps become the default
// for every later stroke.
Canvas::Canvas(cairo_surface_t* surface) : surface_(surface), cr_(cairo_create(surface)) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
}

// Only the context is destroyed; the surface belongs to whoever passed it in.
Canvas::~Canvas() { cairo_destroy(cr_); }

int Canvas::Width() const { return cairo_image_surface_get_width(surface_); }
int Canvas::Height() const { return cairo_image_surface_get_height(surface_); }

void Canvas::SetSource(Colour colour) {
  cairo_set_source_rgba(cr_, Unit(colour.r), Unit(colour.g), Unit(colour.b), Unit(colour.a));
}

// The SOURCE operator replaces pixels, alpha included, instead of blending over them, so a
// translucent colour clears to translucent; save/restore puts the operator back.
void Canvas::Clear(Colour colour) {
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  SetSource(colour);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::FillRect(double x, double y, double w, double h, Colour colour) {
  SetSource(colour);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
}

// Top and bottom rows span the full width and the side columns skip the corners: x 0, y 0, w 4, h
// 3 fills rows 0 and 2, then columns 0 and 3 on row 1 only.
void Canvas::FrameRect(int x, int y, int w, int h, Colour colour) {
  FillRect(x, y, w, 1, colour);
  FillRect(x, y + h - 1, w, 1, colour);
  FillRect(x, y + 1, 1, h - 2, colour);
  FillRect(x + w - 1, y + 1, 1, h - 2, colour);
}

void Canvas::RoundRect(double x, double y, double w, double h, double radius, Colour fill) {
  RoundRectPath(cr_, x, y, w, h, radius);
  SetSource(fill);
  cairo_fill(cr_);
}

// The stroke is centred on the path, so half its width lies outside the rectangle.
void Canvas::RoundFrame(double x, double y, double w, double h, double radius, double width, Colour colour) {
  RoundRectPath(cr_, x, y, w, h, radius);
  SetSource(colour);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Canvas::Line(Point from, Point to, double width, Colour colour) {
  Polyline({from, to}, width, colour);
}

// With no current point, cairo treats the first line_to as a move_to, so the polyline starts at
// the first point.
void Canvas::Polyline(std::initializer_list<Point> points, double width, Colour colour) {
  cairo_new_path(cr_);
  for (const Point& p : points) cairo_line_to(cr_, p.x, p.y);
  SetSource(colour);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

// Closing the path joins the last point back to the first.
void Canvas::PolygonPath(std::initializer_list<Point> points) {
  cairo_new_path(cr_);
  for (const Point& p : points) cairo_line_to(cr_, p.x, p.y);
  cairo_close_path(cr_);
}

void Canvas::FillPolygon(std::initializer_list<Point> points, Colour fill) {
  PolygonPath(points);
  SetSource(fill);
  cairo_fill(cr_);
}

void Canvas::OutlinePolygon(std::initializer_list<Point> points, double width, Colour colour) {
  PolygonPath(points);
  SetSource(colour);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Canvas::Disc(Point centre, double radius, Colour fill) {
  cairo_new_path(cr_);
  cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * M_PI);
  SetSource(fill);
  cairo_fill(cr_);
}

void Canvas::Ring(Point centre, double radius, double width, Colour colour) {
  cairo_new_path(cr_);
  cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * M_PI);
  SetSource(colour);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

// The radial gradient runs from a small circle set up and to the left of centre out to the rim;
// for red (220, 40, 40) the highlight is (246, 201, 201) and the rim is (121, 22, 22). The stops
// are RGB only, so the colour's alpha is ignored.
void Canvas::Ball(Point centre, double radius, Colour colour) {
  Colour light = Blend(colour, palette::kWhite, 0.75);
  Colour dark = Blend(colour, palette::kBlack, 0.45);
  cairo_pattern_t* shade = cairo_pattern_create_radial(centre.x - radius * 0.35, centre.y - radius * 0.4,
                                                       radius * 0.1, centre.x, centre.y, radius);
  cairo_pattern_add_color_stop_rgb(shade, 0, Unit(light.r), Unit(light.g), Unit(light.b));
  cairo_pattern_add_color_stop_rgb(shade, 0.55, Unit(colour.r), Unit(colour.g), Unit(colour.b));
  cairo_pattern_add_color_stop_rgb(shade, 1, Unit(dark.r), Unit(dark.g), Unit(dark.b));
  cairo_new_path(cr_);
  cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * M_PI);
  cairo_set_source(cr_, shade);
  cairo_fill(cr_);
  cairo_pattern_destroy(shade);
}

// The gradient varies only with y, so every point at one height gets the same colour; the fill
// uses up the caller's path.
void Canvas::FillPathVertical(double top, double bottom, Colour top_colour, Colour bottom_colour) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(gradient, 0, Unit(top_colour.r), Unit(top_colour.g), Unit(top_colour.b),
                                    Unit(top_colour.a));
  cairo_pattern_add_color_stop_rgba(gradient, 1, Unit(bottom_colour.r), Unit(bottom_colour.g),
                                    Unit(bottom_colour.b), Unit(bottom_colour.a));
  cairo_set_source(cr_, gradient);
  cairo_fill(cr_);
  cairo_pattern_destroy(gradient);
}

void Canvas::SelectFont(double size, bool bold) {
  cairo_select_font_face(cr_, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size);
}

// Selects the font as a side effect, which Text relies on. It returns the advance rather than the
// ink width, so trailing spacing is counted; the std::string copy supplies the terminating NUL
// that cairo needs.
double Canvas::TextWidth(std::string_view utf8, double size, bool bold) {
  SelectFont(size, bold);
  std::string text(utf8);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, text.c_str(), &extents);
  return extents.x_advance;
}

void Canvas::Text(std::string_view utf8, Point baseline, double size, Colour colour, Align align, bool bold) {
  double width = TextWidth(utf8, size, bold);
  double x = baseline.x;
  // For example, text 30 wide centred on x 50 starts at x 35.
  if (align == Align::kCentre) x -= width / 2;
  if (align == Align::kRight) x -= width;
  std::string text(utf8);
  SetSource(colour);
  cairo_move_to(cr_, x, baseline.y);
  cairo_show_text(cr_, text.c_str());
  // show_text leaves the current point at the end of the text; clearing it keeps a later path from
  // starting there.
  cairo_new_path(cr_);
}

void Canvas::SetPixel(int x, int y, Colour colour) {
  // Flushing makes pending cairo drawing land in memory before the direct write, and the dirty
  // mark makes cairo reread the changed pixel.
  cairo_surface_flush(surface_);
  unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  // Writes one 32-bit word with alpha in the top byte followed by red, green and blue.
  auto* pixel = reinterpret_cast<std::uint32_t*>(row) + x;
  *pixel = (static_cast<std::uint32_t>(colour.a) << 24) | (static_cast<std::uint32_t>(colour.r) << 16) |
           (static_cast<std::uint32_t>(colour.g) << 8) | static_cast<std::uint32_t>(colour.b);
  cairo_surface_mark_dirty_rectangle(surface_, x, y, 1, 1);
}
