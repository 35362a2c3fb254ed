// Faces of the chemistry feature buttons, 55 x 31 pixels on the button grey.
#include <cmath>
#include <string_view>

#include "tools/bitmap_gen/glassware.h"
#include "tools/bitmap_gen/pictures.h"

namespace {

constexpr Colour kOutline{50, 50, 60};
constexpr Colour kBrass{190, 150, 50};

// Long-form periodic table, one character per cell: s, d, p, n(oble gas), f and '.' for none.
constexpr std::string_view kTableRows[] = {
    "s................n",  //
    "ss..........ppppnn",  //
    "ss..........ppppnn",  //
    "ssddddddddddppppnn",  //
    "ssddddddddddppppnn",  //
    "ssddddddddddppppnn",  //
    "ssddddddddddppppnn",  //
    "..................",  //
    "...ffffffffffffff.",  //
    "...ffffffffffffff.",
};

// Any character other than s, d, p or n, including 'f', gets the green colour.
Colour BlockColour(char block) {
  switch (block) {
    case 's': return {220, 60, 50};
    case 'd': return {60, 110, 210};
    case 'p': return {235, 180, 20};
    case 'n': return {150, 80, 200};
    default: return {50, 160, 90};
  }
}

}  // namespace

// Each element is a 2x2 square on a 3-pixel pitch, which leaves 1-pixel gaps; the 18 columns reach
// x 1 + 17 * 3 + 1 = 53.
void DrawPeriodicTableFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr int kPitch = 3;
  constexpr int kLeft = 1;
  constexpr int kTop = 2;
  for (int row = 0; row < static_cast<int>(std::size(kTableRows)); ++row) {
    // The two f-block rows move up one pixel into the gap left by empty row 7: row 6 sits at y 20,
    // row 8 at y 25 and row 9 at y 28.
    int y = kTop + row * kPitch - (row >= 8 ? 1 : 0);
    for (int col = 0; col < static_cast<int>(kTableRows[row].size()); ++col) {
      char block = kTableRows[row][col];
      if (block == '.') continue;
      canvas.FillRect(kLeft + col * kPitch, y, kPitch - 1, kPitch - 1, BlockColour(block));
    }
  }
}

void DrawDatabaseFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  cairo_t* cr = canvas.Context();
  constexpr double kLeft = 5.5;
  constexpr double kWidth = 22;
  constexpr double kRy = 3;
  const double tops[] = {4.5, 11.5, 18.5};
  // Segments are drawn bottom first so each upper one covers the top edge of the one below it.
  // Each segment is the lower half of an ellipse (11 across, 3 down) joined by straight lines to
  // its top corners.
  for (int i = 2; i >= 0; --i) {
    double top = tops[i];
    double bottom = top + 7;
    cairo_new_path(cr);
    // cairo stores path points in device space as they are added, so restoring the transform keeps
    // the arc elliptical, while the lines and the 1-pixel stroke use unscaled coordinates.
    cairo_save(cr);
    cairo_translate(cr, kLeft + kWidth / 2, bottom);
    cairo_scale(cr, kWidth / 2, kRy);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, kLeft, top);
    cairo_line_to(cr, kLeft + kWidth, top);
    cairo_close_path(cr);
    // A horizontal gradient that is lightest 35% of the way across, giving the shading of a
    // cylinder.
    cairo_pattern_t* shade = cairo_pattern_create_linear(kLeft, 0, kLeft + kWidth, 0);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.30, 0.42, 0.62);
    cairo_pattern_add_color_stop_rgb(shade, 0.35, 0.62, 0.74, 0.90);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.22, 0.32, 0.50);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    canvas.SetSource(kOutline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // The top cap is a full ellipse at the first segment's top, spanning y 1.5 to 7.5, drawn last so
  // it sits over the top segment.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kLeft + kWidth / 2, tops[0]);
  cairo_scale(cr, kWidth / 2, kRy);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas.SetSource({170, 195, 230});
  cairo_fill_preserve(cr);
  canvas.SetSource(kOutline);
  cairo_stroke(cr);

  DrawConicalFlask(canvas, 41.5, 28.5, 20, 25, {19.5, {60, 180, 90}});
}

void DrawBalanceFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  const Colour dark_brass = Blend(kBrass, palette::kBlack, 0.35);
  // Foot and pillar.
  canvas.RoundRect(17, 26, 21, 3, 1, dark_brass);
  // The pillar is 3 pixels wide with a lighter 1-pixel strip on its left edge; its centre at x
  // 27.5 is the beam's pivot.
  canvas.FillRect(26, 6, 3, 21, kBrass);
  canvas.FillRect(26, 6, 1, 21, Blend(kBrass, palette::kWhite, 0.4));
  // Beam, level, with the pivot on top.
  canvas.FillRect(6, 6, 43, 2, dark_brass);
  canvas.FillPolygon({{24.5, 6}, {27.5, 2}, {30.5, 6}}, dark_brass);
  // Strings and pans.
  for (double cx : {11.0, 44.0}) {
    canvas.Line({cx, 8}, {cx - 6, 20}, 0.8, kOutline);
    canvas.Line({cx, 8}, {cx + 6, 20}, 0.8, kOutline);
    cairo_t* cr = canvas.Context();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 8, 20);
    cairo_curve_to(cr, cx - 6, 25, cx + 6, 25, cx + 8, 20);
    cairo_close_path(cr);
    canvas.SetSource(kBrass);
    cairo_fill_preserve(cr);
    canvas.SetSource(dark_brass);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Equal loads: reactants on the left, products on the right.
  canvas.Ball({8.5, 17}, 2.6, {220, 60, 50});
  canvas.Ball({13.5, 17}, 2.6, {60, 110, 220});
  canvas.Ball({41.5, 17}, 2.6, {150, 80, 200});
  canvas.Ball({46.5, 17}, 2.6, {150, 80, 200});
}

void DrawMolarMassFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr Colour kBond{70, 70, 70};
  // Bonds are drawn before the atoms so the balls cover the bond ends.
  canvas.Line({13, 15}, {6, 23}, 2, kBond);
  canvas.Line({13, 15}, {22, 21}, 2, kBond);
  canvas.Ball({6, 23}, 4, palette::kWhite);
  canvas.Ball({22, 21}, 4, palette::kWhite);
  canvas.Ball({13, 14}, 6.5, {225, 40, 40});
  canvas.Text("M=", {29, 21}, 14, palette::kNavy, Align::kLeft, true);
}

void DrawThermochemistryFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr double kCx = 27.5;
  // Stand: gauze ring and legs.
  canvas.Line({14, 21.5}, {41, 21.5}, 1.4, palette::kDark);
  canvas.Line({17, 21.5}, {14, 30}, 1.2, palette::kDark);
  canvas.Line({38, 21.5}, {41, 30}, 1.2, palette::kDark);
  DrawRoundFlask(canvas, kCx, 14, 7.3, 1.5, {13, {235, 120, 40}});
  DrawFlame(canvas, {kCx, 30.5}, 9, 10, {40, 110, 240}, {150, 220, 255});
  // Thermometer in the neck.
  canvas.RoundRect(30, 0, 2, 12, 1, palette::kWhite);
  canvas.FillRect(30.5, 5, 1, 7, palette::kRed);
  canvas.RoundFrame(30, 0, 2, 12, 1, 0.6, kOutline);
}

void DrawSolubilityProductFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  DrawBeaker(canvas, 6.5, 4.5, 22, 24, {10, {170, 210, 240}});
  // Settled precipitate and a few falling grains.
  cairo_t* cr = canvas.Context();
  // The precipitate mound runs from (7.5, 28) to (28, 28) with control points at y 22.5, and is
  // drawn after the beaker so it sits on top of it.
  cairo_new_path(cr);
  cairo_move_to(cr, 7.5, 28);
  cairo_curve_to(cr, 10, 22.5, 25, 22.5, 28, 28);
  cairo_close_path(cr);
  canvas.SetSource({245, 210, 40});
  cairo_fill(cr);
  for (Point grain : {Point{12, 15}, Point{18, 13}, Point{23, 17}, Point{15, 19}, Point{21, 21}}) {
    canvas.Disc(grain, 1.1, {215, 170, 20});
  }
  // "sp" is smaller and lower than "K", written out as a subscript.
  canvas.Text("K", {32, 20}, 13, palette::kNavy, Align::kLeft, true);
  canvas.Text("sp", {41, 23}, 9, palette::kNavy, Align::kLeft, true);
}

void DrawAcidBaseFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  // Universal indicator colours from pH 0 to 14.
  constexpr Colour kScale[] = {{200, 0, 30},   {230, 30, 30},  {240, 80, 30},  {245, 130, 30}, {250, 180, 30},
                               {245, 225, 40}, {190, 220, 40}, {80, 190, 50},  {30, 160, 90},  {30, 140, 150},
                               {40, 100, 190}, {50, 70, 190},  {80, 50, 170},  {100, 40, 150}, {90, 30, 120}};
  constexpr int kLeft = 5;
  constexpr int kCell = 3;
  // Fifteen colours for pH 0 to 14, each 3 pixels wide from x 5, so the scale covers x 5 to 49.
  for (int i = 0; i < static_cast<int>(std::size(kScale)); ++i) {
    canvas.FillRect(kLeft + i * kCell, 19, kCell, 8, kScale[i]);
  }
  // The frame sits one pixel outside the cells: x 4, width 47, y 18 and height 10 around the
  // 8-tall cells at y 19.
  canvas.FrameRect(kLeft - 1, 18, kCell * static_cast<int>(std::size(kScale)) + 2, 10, kOutline);
  canvas.Text("pH", {27.5, 15}, 14, palette::kBlack, Align::kCentre, true);
  // The neutral point.
  canvas.FillPolygon({{kLeft + 7 * kCell + 1.5 - 2.5, 30.5}, {kLeft + 7 * kCell + 1.5, 27.5},
                      {kLeft + 7 * kCell + 1.5 + 2.5, 30.5}},
                     kOutline);
}

void DrawElectrochemistryFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr Colour kZinc{150, 155, 165};
  constexpr Colour kCopper{200, 110, 60};
  // Wire and voltmeter.
  canvas.Polyline({{11, 12}, {11, 4.5}, {23, 4.5}}, 1, palette::kBlack);
  canvas.Polyline({{32, 4.5}, {44, 4.5}, {44, 12}}, 1, palette::kBlack);
  canvas.Disc({27.5, 4.5}, 4.5, palette::kWhite);
  canvas.Ring({27.5, 4.5}, 4.5, 1, palette::kBlack);
  canvas.Polyline({{25.5, 2.5}, {27.5, 7}, {29.5, 2.5}}, 1, palette::kBlack);
  // Beakers with their electrolytes.
  DrawBeaker(canvas, 3.5, 14.5, 18, 15, {18, {190, 210, 235}});
  DrawBeaker(canvas, 33.5, 14.5, 18, 15, {18, {110, 160, 235}});
  // Salt bridge.
  cairo_t* cr = canvas.Context();
  // The bridge is an inverted U stroked twice over one preserved path: a wide pale stroke with
  // mitred corners, then a thin darker centre line.
  cairo_new_path(cr);
  cairo_move_to(cr, 17, 24);
  cairo_line_to(cr, 17, 11);
  cairo_line_to(cr, 38, 11);
  cairo_line_to(cr, 38, 24);
  canvas.SetSource({245, 240, 220});
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke_preserve(cr);
  // Round joins go back on because the constructor made them the default for every other stroke.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  canvas.SetSource({140, 120, 80});
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  // Electrodes.
  canvas.FillRect(9, 12, 4, 14, kZinc);
  canvas.FrameRect(9, 12, 4, 14, palette::kDark);
  canvas.FillRect(42, 12, 4, 14, kCopper);
  canvas.FrameRect(42, 12, 4, 14, Blend(kCopper, palette::kBlack, 0.5));
}

void DrawQualitativeAnalysisFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr Colour kWood{170, 120, 70};
  struct Tube {
    double cx;
    Colour liquid;
    Colour precipitate;
  };
  constexpr Tube kTubes[] = {{10.5, {245, 215, 225}, {250, 250, 250}},
                             {21.5, {120, 170, 240}, {40, 90, 200}},
                             {32.5, {250, 225, 90}, {235, 190, 20}},
                             {43.5, {200, 120, 90}, {130, 60, 30}}};
  // Each tube gets a precipitate disc near its bottom; the tubes are 11 pixels apart.
  for (const Tube& tube : kTubes) {
    DrawTestTube(canvas, tube.cx, 2.5, 7, 26, {13, tube.liquid});
    canvas.Disc({tube.cx, 24.7}, 2.4, tube.precipitate);
  }
  // The rack bars are drawn after the tubes so the upper bar crosses over them; it has a 1-pixel
  // highlight, and the base bar spans y 27 to 30.
  canvas.FillRect(3, 8, 49, 2, kWood);
  canvas.FillRect(3, 8, 49, 1, Blend(kWood, palette::kWhite, 0.35));
  canvas.FillRect(3, 27, 49, 3, Blend(kWood, palette::kBlack, 0.2));
}
