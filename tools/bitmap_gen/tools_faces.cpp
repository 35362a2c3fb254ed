// Faces of the reference and tool feature buttons, 55 x 31 pixels on the button grey.
#include <cmath>

#include "tools/bitmap_gen/pictures.h"
#include "tools/bitmap_gen/ternary.h"

namespace {

constexpr Colour kOutline{50, 50, 60};
constexpr Colour kAxis{40, 40, 40};

void DrawAxes(Canvas& canvas, int left, int bottom, int right, int top) {
  canvas.FillRect(left, top, 1, bottom - top + 1, kAxis);
  canvas.FillRect(left, bottom, right - left + 1, 1, kAxis);
}

// Arrow along a horizontal line ending at tip; direction +1 points right, -1 left.
void DrawArrow(Canvas& canvas, double from_x, double tip_x, double y, Colour colour) {
  double direction = tip_x > from_x ? 1 : -1;
  canvas.Line({from_x, y}, {tip_x - direction * 3, y}, 2, colour);
  canvas.FillPolygon({{tip_x, y}, {tip_x - direction * 5, y - 3.5}, {tip_x - direction * 5, y + 3.5}}, colour);
}

}  // namespace

void DrawDictionaryFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr Colour kCover{150, 40, 40};
  constexpr Colour kPage{252, 250, 240};
  constexpr Colour kLine{150, 150, 160};
  cairo_t* cr = canvas.Context();
  // Cover behind the open pages.
  canvas.RoundRect(5, 5, 45, 24, 2, kCover);
  // Two pages curving down to the spine.
  for (int side : {-1, 1}) {
    double spine = 27.5;
    double edge = spine + side * 21;
    cairo_new_path(cr);
    cairo_move_to(cr, spine, 7);
    cairo_curve_to(cr, spine + side * 6, 3, spine + side * 14, 3, edge, 4);
    cairo_line_to(cr, edge, 25);
    cairo_curve_to(cr, spine + side * 14, 24, spine + side * 6, 24, spine, 28);
    cairo_close_path(cr);
    canvas.SetSource(kPage);
    cairo_fill_preserve(cr);
    canvas.SetSource({120, 110, 100});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  canvas.Text("A", {11, 14}, 9, palette::kNavy, Align::kLeft, true);
  canvas.Text("Z", {35, 14}, 9, palette::kNavy, Align::kLeft, true);
  for (int row = 0; row < 4; ++row) {
    double y = 13.5 + row * 3;
    canvas.Line({row == 0 ? 18.0 : 10.0, y}, {24, y + 0.6}, 0.9, kLine);
    canvas.Line({row == 0 ? 42.0 : 31.0, y + 0.6}, {45, y}, 0.9, kLine);
  }
}

void DrawSpectroscopyFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr int kBottom = 27;
  struct Peak {
    int x;
    int height;
  };
  constexpr Peak kPeaks[] = {{9, 5}, {13, 9}, {17, 4}, {21, 14}, {24, 6}, {29, 22}, {33, 8},
                             {36, 3}, {40, 11}, {44, 5}, {48, 17}};
  for (const Peak& peak : kPeaks) {
    Colour colour = peak.height == 22 ? Colour{200, 30, 30} : Colour{30, 70, 170};
    canvas.FillRect(peak.x, kBottom - peak.height, 2, peak.height, colour);
  }
  DrawAxes(canvas, 5, kBottom, 51, 3);
}

void DrawCurveFitFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr double kLeft = 6;
  constexpr double kBottom = 27;
  cairo_t* cr = canvas.Context();
  canvas.FillRect(7, 3, 44, 24, palette::kWhite);
  cairo_new_path(cr);
  for (double x = 0; x <= 43; x += 0.5) {
    double y = kBottom - 2 - 20 * (1 - std::exp(-x / 12));
    cairo_line_to(cr, kLeft + 1 + x, y);
  }
  canvas.SetSource({210, 30, 30});
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  constexpr Point kData[] = {{11, 21}, {16, 17.5}, {21, 11.5}, {26, 11}, {31, 8}, {37, 8}, {43, 5.5}, {48, 7}};
  for (const Point& p : kData) canvas.Disc(p, 1.6, palette::kNavy);
  DrawAxes(canvas, 6, 27, 51, 3);
}

void DrawMoleculeViewerFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr Colour kStick{90, 90, 90};
  constexpr Colour kCarbon{70, 70, 75};
  constexpr Colour kOxygen{220, 40, 40};
  constexpr Colour kHydrogen{245, 245, 245};
  constexpr Point c1{19, 17};
  constexpr Point c2{31, 12};
  constexpr Point o{43, 17};
  // Hydrogens at the back first, then the bonds, then the front atoms.
  canvas.Ball({12, 9}, 3, kHydrogen);
  canvas.Ball({31, 3.5}, 3, kHydrogen);
  for (Point h : {Point{12, 9}, Point{9, 22}, Point{21, 27}, Point{31, 3.5}, Point{33, 22}}) {
    Point heavy = (h.x < 25) ? c1 : c2;
    canvas.Line(heavy, h, 1.8, kStick);
  }
  canvas.Line(c1, c2, 2.2, kStick);
  canvas.Line(c2, o, 2.2, kStick);
  canvas.Line(o, {50, 12}, 1.8, kStick);
  canvas.Ball({50, 12}, 3, kHydrogen);
  canvas.Ball(c1, 5.2, kCarbon);
  canvas.Ball(c2, 5.2, kCarbon);
  canvas.Ball(o, 5, kOxygen);
  canvas.Ball({9, 22}, 3, kHydrogen);
  canvas.Ball({21, 27}, 3, kHydrogen);
  canvas.Ball({33, 22}, 3, kHydrogen);
}

void DrawConversionFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  canvas.Text("\u00B0C", {2, 20}, 13, palette::kNavy, Align::kLeft, true);
  canvas.Text("K", {53, 20}, 13, palette::kNavy, Align::kRight, true);
  DrawArrow(canvas, 20, 39, 10.5, {40, 130, 60});
  DrawArrow(canvas, 39, 20, 20.5, {200, 60, 40});
}

void DrawGasEquationFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr Colour kWall{70, 80, 100};
  // Cylinder with gas under a piston.
  canvas.FillRect(5, 10, 18, 18, {225, 238, 250});
  constexpr Point kMolecules[] = {{8, 14}, {14, 13}, {19, 15}, {10, 19}, {16, 20}, {20, 24}, {8, 25}, {13, 24.5}};
  for (const Point& p : kMolecules) canvas.Ball(p, 1.6, {60, 120, 220});
  canvas.FillRect(4, 3, 1, 26, kWall);
  canvas.FillRect(23, 3, 1, 26, kWall);
  canvas.FillRect(4, 28, 20, 1, kWall);
  canvas.FillRect(5, 7, 18, 3, {120, 125, 135});
  canvas.FillRect(5, 7, 18, 1, {175, 180, 190});
  canvas.FillRect(13, 1, 2, 6, {120, 125, 135});
  canvas.Text("pV=", {39.5, 13}, 10, palette::kBlack, Align::kCentre, true);
  canvas.Text("nRT", {39.5, 25}, 10, palette::kBlack, Align::kCentre, true);
}

void DrawTernaryPlotFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  DrawTernaryDiagram(canvas, {27.5, 2.5}, 32);
}

void DrawCalculatorFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr int kLeft = 16;
  constexpr int kTop = 1;
  canvas.RoundRect(kLeft, kTop, 23, 29, 2, {60, 65, 75});
  canvas.FillRect(kLeft + 3, kTop + 3, 17, 6, {190, 210, 170});
  canvas.FrameRect(kLeft + 3, kTop + 3, 17, 6, {30, 40, 30});
  for (int x : {kLeft + 15, kLeft + 11, kLeft + 7}) canvas.FillRect(x + 1, kTop + 5, 2, 3, {30, 40, 30});
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      Colour key = col == 3 ? Colour{240, 140, 40} : Colour{225, 225, 230};
      canvas.FillRect(kLeft + 3 + col * 5, kTop + 11 + row * 4, 3, 3, key);
    }
  }
}
