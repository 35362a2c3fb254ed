// The ternary plot drawn on a recording DC, on the screen and on a recording printer: the triangle, texts,
// points and labels at their pixels, grid modes, legends, curves clipped to the triangle, and the print's
// scaling, passes and fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "platform/afx/dc.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording.h"
#include "plots/ternary_drawing.h"
#include "plots/ternary_printing.h"

namespace {

using Op = DrawingRecord::Op;

// Runs one whole ternary drawing inside its constructor and keeps only the shared log, so every
// query afterwards filters the same fixed list of records; a case that needs other state or
// options builds a new Drawing.
class Drawing {
 public:
  // With `print` null the picture is drawn as for the screen on default recording options; with
  // metrics it is printed on a recording device that reports 2400 by 3300 pixels at 300 by 300,
  // the page the print tests' coordinates assume.
  Drawing(const TernaryPlotState& state, const TernaryPlotOptionValues& options, int language = 47,
          const TernaryPrintMetrics* print = nullptr)
      : log_(std::make_shared<DrawingLog>()) {
    // Parsing fills the data sets of this copy only, so callers can pass a const state and reuse
    // it for a second Drawing, as the legend test does with `norwegian`.
    TernaryPlotState parsed = state;
    ParseTernaryDataSets(parsed, language);
    RecordingOptions recording;
    if (print) recording = {PrinterCaps(2400, 3300, 300, 300), true, false};
    CDC dc;
    // The records that All and the other queries read are the ones this recording DC appends to
    // log_ while the picture is drawn or printed below.
    dc.Attach(CreateRecordingDC(recording, log_));
    const TernaryPicture picture = LayoutTernaryPlot(parsed, options, language);
    if (print) {
      PrintTernaryPicture(dc, picture, *print);
    } else {
      DrawTernaryPicture(dc, picture);
    }
  }

  // Pointers into log_->records, in the order they were recorded; front() is therefore the first
  // line drawn, which the triangle test reads for the pen width.
  std::vector<const DrawingRecord*> All(Op op) const {
    std::vector<const DrawingRecord*> found;
    for (const DrawingRecord& r : log_->records)
      if (r.op == op) found.push_back(&r);
    return found;
  }
  // Exact match on the whole string, first hit only; null when absent, which the tests use to
  // prove a text such as a raw tag is never drawn.
  const DrawingRecord* Text(const std::string& text) const {
    for (const DrawingRecord* r : All(Op::Text))
      if (r->text == text) return r;
    return nullptr;
  }
  // Both ends must match in the recorded direction, so a line drawn from `to` to `from` is not
  // found.
  bool HasLine(POINT from, POINT to) const {
    const auto lines = All(Op::Line);
    return std::any_of(lines.begin(), lines.end(), [&](const DrawingRecord* r) {
      return r->from.x == from.x && r->from.y == from.y && r->to.x == to.x && r->to.y == to.y;
    });
  }
  std::size_t Count(Op op) const { return All(op).size(); }

 private:
  std::shared_ptr<DrawingLog> log_;
};

// Grid mode 0 in the first field and axis numbers off in the last; all zeros turns symbols and
// labels off, and the grid test shows the third field choosing percent (90) over fractions (0.9).
constexpr TernaryPlotOptionValues kShown{0, 0, 1, 1, 1, 0, 0};

void ExpectText(const Drawing& drawing, const std::string& text, int x, int y, int height, int escapement = 0) {
  const DrawingRecord* record = drawing.Text(text);
  ASSERT_TRUE(record) << text;
  EXPECT_EQ(record->from.x, x) << text;
  EXPECT_EQ(record->from.y, y) << text;
  EXPECT_EQ(record->font.lfHeight, height) << text;
  EXPECT_EQ(record->font.lfEscapement, escapement) << text;
  EXPECT_STREQ(record->font.lfFaceName, "Times New Roman");
}

TEST(TernaryDrawing, TriangleTextsAndALabelledPoint) {
  TernaryPlotState state;
  state.sideTexts = {"right side", "base", "left side"};
  state.cornerNames = {"Apex A", "Corner B", "Corner C"};
  // Each label sits at one pixel position; the [bf] and [sf] tags are stripped and pick heights 20
  // and 12 against the default 14, the y moving up 2 and down 2 from 263 with them.
  state.dataTexts[0] = "20 30 normal\r\n20 30 big[bf]\r\n20 30 small[sf]";
  const Drawing drawing(state, kShown);
  // Corners at (89, 320), (337, 320) and (213, 72): a base 248 wide with the apex 248 above its
  // midpoint.
  for (const auto& [from, to] : std::vector<std::pair<POINT, POINT>>{
           {{89, 320}, {337, 320}}, {{337, 320}, {213, 72}}, {{89, 320}, {213, 72}}}) {
    EXPECT_TRUE(drawing.HasLine(from, to));
  }
  EXPECT_EQ(drawing.All(Op::Line).front()->pen.width, 2);
  ExpectText(drawing, "base", 83, 343, 20);
  ExpectText(drawing, "Corner C", 3, 310, 20);
  ExpectText(drawing, "Corner B", 340, 310, 20);
  ExpectText(drawing, "Apex A", 165, 50, 20);
  ExpectText(drawing, "left side", 46, 306, 20, 630);
  ExpectText(drawing, "right side", 261, 72, 20, -630);
  ExpectText(drawing, "normal", 194, 263, 14);
  ExpectText(drawing, "big", 194, 261, 20);
  ExpectText(drawing, "small", 194, 265, 12);
  EXPECT_FALSE(drawing.Text("big[bf]"));
  EXPECT_FALSE(drawing.Text("Symbolforklaring"));  // no legend text, no legend
  EXPECT_EQ(drawing.Count(Op::Ellipse), 4u * 3);    // a circle of four ellipses per point
  EXPECT_FALSE(drawing.Text("Max.18 tegn!"));
}

TEST(TernaryDrawing, PointsAndLabelsByTheirTags) {
  const struct {
    const char* data;
    TernaryPlotOptionValues options;
    std::size_t ellipses;
    std::vector<std::string> texts;
  } cases[] = {
      {"20 30 shown", kShown, 4, {"shown"}},
      {"20 30 shown", {0, 0, 0, 0, 0, 0, 0}, 0, {}},  // symbols and labels off
      {"20 30 text only[-s]", kShown, 0, {"text only"}},
      {"20 30 symbol only[-t]", kShown, 4, {}},
      {"20 30 Big font[bf][-s]", kShown, 0, {"Big font"}},
      {"20 30 both[bf][sf]", kShown, 4, {}},
      {"60 50 outside", kShown, 0, {}},
      {"50 50 edge 50 50.5 beyond", kShown, 4, {"edge"}},
  };
  for (const auto& c : cases) {
    TernaryPlotState state;
    state.dataTexts[0] = c.data;
    const Drawing drawing(state, c.options);
    EXPECT_EQ(drawing.Count(Op::Ellipse), c.ellipses) << c.data;
    // Only non-empty texts are compared, in drawing order, so the expected list names exactly the
    // labels that reach the page.
    std::vector<std::string> texts;
    for (const DrawingRecord* r : drawing.All(Op::Text))
      if (!r->text.empty()) texts.push_back(r->text);
    EXPECT_EQ(texts, c.texts) << c.data;
  }
}

TEST(TernaryDrawing, LegendRowsWithoutGaps) {
  TernaryPlotState state;
  // The blank and the empty row leave no gap: Second and Fourth take consecutive rows at y 72 and
  // 87, 15 pixels apart.
  state.legendTexts = {"   ", "Second", "", "Fourth"};
  const Drawing drawing(state, kShown, 44);
  ExpectText(drawing, "Second", 25, 72, 14);
  ExpectText(drawing, "Fourth", 25, 87, 14);
  ExpectText(drawing, "Legend", 47, 58, 14);
  // The square (six rows) and the triangle (seven), then the frame: three across, two down.
  EXPECT_EQ(drawing.Count(Op::Line), 3u + 6 + 7 + 5);
  EXPECT_TRUE(drawing.HasLine({5, 58}, {129, 58}));
  EXPECT_EQ(drawing.Count(Op::Ellipse), 0u);
  // The longer Norwegian heading starts further left, at x 21 instead of 47, on the same row.
  const Drawing norwegian(state, kShown, 47);
  ExpectText(norwegian, "Symbolforklaring", 21, 58, 14);
}

TEST(TernaryDrawing, GridDirectionAndNumbers) {
  const struct {
    int gridMode;
    std::size_t lines;
  } modes[] = {{0, 3}, {1, 3 + 27}, {2, 3 + 54}, {3, 3 + 27}};
  for (const auto& mode : modes) {
    const Drawing drawing(TernaryPlotState{}, {mode.gridMode, 0, 1, 1, 1, 0, 0});
    EXPECT_EQ(drawing.Count(Op::Line), mode.lines) << mode.gridMode;
  }
  const Drawing percent(TernaryPlotState{}, {0, 0, 1, 1, 1, 0, 1});
  ExpectText(percent, "90", 232, 90, 14);
  const Drawing fractions(TernaryPlotState{}, {0, 0, 0, 1, 1, 0, 1});
  ASSERT_TRUE(fractions.Text("0.9"));
  EXPECT_EQ(fractions.Text("0.1")->from.x, 105);  // the base's first number
  EXPECT_FALSE(Drawing(TernaryPlotState{}, kShown).Text("0.9"));
}

TEST(TernaryDrawing, CurvesStayInsideTheTriangle) {
  TernaryPlotState state;
  TernarySpline& closed = state.splines[0];  // a closed curve around most of the triangle bulges out
  // Coordinates are in plot units; the closed curve through three points may bulge past the base
  // at y 320, and every segment must stop by y 321.
  for (auto [x, y] : {std::pair{6000, 17500}, {11700, 4100}, {17400, 17500}}) AddSplinePoint(closed, x, y);
  closed.closed = 1;
  AddSplinePoint(state.splines[4], 11700, 9000);  // one point: a box and a number, no curve
  const Drawing drawing(state, {0, 0, 0, 0, 0, 0, 0});
  const auto lines = drawing.All(Op::Line);
  ASSERT_GT(lines.size(), 3u + 10);
  ASSERT_LT(lines.size(), 3u + 3 * 49);
  for (const DrawingRecord* line : lines) EXPECT_LE(std::max(line->from.y, line->to.y), 321);
  // Three control-point boxes of the closed curve and one for the lone point; that point's spline,
  // index 4, is numbered 5 in blue.
  EXPECT_EQ(drawing.Count(Op::Rectangle), 4u);
  const DrawingRecord* number = drawing.Text("5");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->textColor, RGB(0, 0, 255));
  EXPECT_EQ(number->from.x, 221);
}

TEST(TernaryPrint, MetricsOfPrinters) {
  // Doubling the second argument, as `wide` does below, halves stepY and doubles fillStep; a
  // device reporting all zeros falls back to factor 1 and step 1.
  const TernaryPrintMetrics m = TernaryPrintMetricsFor(2400, 300, 300);
  EXPECT_FLOAT_EQ(m.factorX, 5);
  EXPECT_NEAR(m.factorY, 4.4, 1e-5);
  EXPECT_NEAR(m.offsetY, 172.93, 2e-3);
  EXPECT_FLOAT_EQ(m.stepY, 1);
  EXPECT_NEAR(m.fillStep, 0.25826, 1e-5);
  const TernaryPrintFonts fonts = TernaryPrintFontHeights(m);
  EXPECT_EQ(std::vector<int>({fonts.axisNumber, fonts.cornerText, fonts.sideText, fonts.legend, fonts.bigLabel,
                              fonts.smallLabel}),
            std::vector<int>({61, 100, 88, 65, 89, 53}));
  const struct {
    int width;
    std::vector<int> passes;  // triangle, curves, grid, frame
  } widths[] = {
      {2400, {5, 3, 1, 2}}, {4800, {10, 6, 3, 5}}, {1000, {2, 1, 1, 2}}, {500, {1, 0, 1, 1}}, {100, {1, 0, 1, 1}},
  };
  for (const auto& w : widths) {
    const TernaryPrintMetrics p = TernaryPrintMetricsFor(w.width, 300, 300);
    EXPECT_EQ(std::vector<int>({LinePasses(p, 1.0f, false), LinePasses(p, 0.7f, false), LinePasses(p, 0.3f, true),
                                LinePasses(p, 0.5f, true)}),
              w.passes)
        << w.width;
  }
  const TernaryPrintMetrics wide = TernaryPrintMetricsFor(2400, 600, 300);
  EXPECT_FLOAT_EQ(wide.stepY, 0.5f);
  EXPECT_NEAR(wide.fillStep, 2 * m.fillStep, 1e-5);
  const TernaryPrintMetrics unknown = TernaryPrintMetricsFor(0, 0, 0);  // a device that reports nothing
  EXPECT_FLOAT_EQ(unknown.factorX, 1);
  EXPECT_FLOAT_EQ(unknown.stepY, 1);
}

TEST(TernaryPrint, CornersPassesAndFontsOnThePage) {
  const TernaryPrintMetrics metrics = TernaryPrintMetricsFor(2400, 300, 300);
  TernaryPlotState state;
  state.cornerNames = {"A", "B", "C"};
  state.dataTexts[0] = "20 30 label";
  state.legendTexts[0] = "One";
  // Printed with the grid on, percent numbers shown and the label font checked against the
  // metrics' heights.
  const Drawing page(state, {1, 0, 1, 1, 1, 0, 1}, 47, &metrics);
  // The base: five passes of four copies, the plain line between the corners at x 446..1685, y 1238.
  EXPECT_TRUE(page.HasLine({447, 1238}, {1686, 1238}));  // right copy of pass 1: +1 - 0.5
  EXPECT_TRUE(page.HasLine({446, 1238}, {1685, 1238}));  // left copy of pass 1: + 0.5
  std::size_t triangleLines = 0;
  // On paper every pen is 1 wide, against 2 for the screen triangle, since thickness comes from
  // repeated passes; lines low and longer than 1200 pixels are the base's copies.
  for (const DrawingRecord* line : page.All(Op::Line)) {
    EXPECT_EQ(line->pen.width, 1);
    if (line->from.y >= 1230 && line->to.y >= 1230 && line->to.x - line->from.x > 1200) ++triangleLines;
  }
  EXPECT_EQ(triangleLines, 5u * 4);
  const DrawingRecord* apex = page.Text("A");
  ASSERT_TRUE(apex);
  EXPECT_EQ(apex->font.lfHeight, 100);
  EXPECT_FALSE(apex->opaque);
  const DrawingRecord* number = page.Text("90");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->font.lfHeight, 61);
  EXPECT_TRUE(number->opaque);
  ASSERT_TRUE(page.Text("label"));
  // The label is printed at 65, the legend height in the font table, not the big-label 89.
  EXPECT_EQ(page.Text("label")->font.lfHeight, 65);
  EXPECT_EQ(page.Count(Op::Rectangle), 0u);  // no control-point boxes on paper
  EXPECT_GT(page.Count(Op::Ellipse), 8u);
}

}  // namespace
