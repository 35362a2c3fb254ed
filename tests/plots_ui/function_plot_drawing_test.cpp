// The function plot drawn on a recording DC: frame, markers, ticks, labels and texts at their pixels, and the
// printed page at two printer resolutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/gdi/recording.h"
#include "plots/function_plot_drawing.h"
#include "plots/function_plot_model_logic.h"
#include "plots/function_plot_printing.h"

namespace {

using Op = DrawingRecord::Op;

struct Drawn {
  std::shared_ptr<DrawingLog> log = std::make_shared<DrawingLog>();

  std::vector<const DrawingRecord*> Of(Op op) const {
    std::vector<const DrawingRecord*> found;
    for (const DrawingRecord& r : log->records)
      if (r.op == op) found.push_back(&r);
    return found;
  }
  const DrawingRecord* TextRecord(const std::string& text) const {
    for (const DrawingRecord& r : log->records)
      if (r.op == Op::Text && r.text == text) return &r;
    return nullptr;
  }
  bool HasLine(POINT from, POINT to) const {
    return std::ranges::any_of(log->records, [&](const DrawingRecord& r) {
      return r.op == Op::Line && r.from.x == from.x && r.from.y == from.y && r.to.x == to.x && r.to.y == to.y;
    });
  }
};

// The plot of (0,0) and (8,8) with a straight line, grid and frame, title "T", axis texts "  X" and "Y".
std::unique_ptr<FunctionPlotState> Computed(const std::string& data = "0 0 8 8", const std::string& function = "") {
  auto state = std::make_unique<FunctionPlotState>();
  FunctionPlotInput input;
  input.dataText = data;
  input.function = function;
  input.fitModel = 4;
  ComputeFunctionPlot(input, *state);
  state->figureTexts = {"T", "  X", "Y"};
  return state;
}

constexpr PlotDrawOptions kAllOn{0, 1, 1, 4};

TEST(FunctionPlotDrawing, ScreenPixels) {
  auto state = Computed();
  Drawn drawn;
  {
    CDC dc;
    dc.Attach(CreateRecordingDC({}, drawn.log));
    DrawFunctionPlotBody(dc, state->drawing, kAllOn, state->textLayout);
    DrawFunctionPlotTexts(dc, state->figureTexts, state->textLayout, PlotRedrawPart::Whole);
  }
  // Frame: top, bottom, left, right with the 3-pixel pen.
  EXPECT_TRUE(drawn.HasLine({80, 180}, {420, 180}));
  EXPECT_TRUE(drawn.HasLine({80, 380}, {420, 380}));
  EXPECT_TRUE(drawn.HasLine({80, 180}, {80, 380}));
  EXPECT_TRUE(drawn.HasLine({420, 180}, {420, 380}));
  // Points (0,0) and (8,8) on the range -1..9.125: circles of radius 5 round them.
  const auto ellipses = drawn.Of(Op::Ellipse);
  ASSERT_EQ(ellipses.size(), 2u);
  const int x0 = static_cast<int>(80 + 1 * 340 / 10.125f), y0 = static_cast<int>(380 - 1 * 200 / 10.125f);
  EXPECT_EQ(ellipses[0]->rect.left, x0 - 5);
  EXPECT_EQ(ellipses[0]->rect.bottom, y0 + 5);
  EXPECT_EQ(ellipses[0]->pen.width, 3);
  // X tick "2": a 5-pixel mark down from the frame bottom, its label 4 px per character to the left.
  const int tick2 = static_cast<int>(80 + 3 * 340 / 10.125);
  EXPECT_TRUE(drawn.HasLine({tick2, 380}, {tick2, 385}));
  const DrawingRecord* label = drawn.TextRecord("2");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->from.x, tick2 - 4);
  EXPECT_EQ(label->from.y, 385);
  EXPECT_EQ(label->font.lfHeight, 16);
  // Y labels of one character start at 80 - 8 - 5 = 67: the Y text stands 28 further left.
  EXPECT_EQ(state->textLayout.leftmostYLabel, 67);
  const DrawingRecord* yText = drawn.TextRecord("Y");
  ASSERT_NE(yText, nullptr);
  EXPECT_EQ(yText->from.x, 39);
  EXPECT_EQ(yText->from.y, 380);
  EXPECT_EQ(yText->font.lfEscapement, 900);
  const DrawingRecord* xText = drawn.TextRecord("  X");
  ASSERT_NE(xText, nullptr);
  EXPECT_EQ(xText->from.x, 100);  // two leading blanks, 10 px each
  EXPECT_EQ(drawn.TextRecord("T")->font.lfHeight, 34);
}

TEST(FunctionPlotDrawing, FunctionAloneScalesFromItsValues) {
  auto state = Computed("", "x^2");
  EXPECT_EQ(state->plotRange.xMin, -10);
  EXPECT_EQ(state->plotRange.xMax, 10);
  EXPECT_LT(state->plotRange.yMin, 0);
  EXPECT_NEAR(state->plotRange.yMax, 100 * 1.025, 1);
  EXPECT_EQ(state->drawing.functionError, 0);
  EXPECT_TRUE(state->drawing.HasBody());
}

TEST(FunctionPlotPrinting, ScalesToThePrinter) {
  struct Case {
    int width, dpiX, dpiY;
    PrintScale scale;
  };
  const Case cases[] = {{2400, 300, 300, {5, 5, 5, 1, 1}},
                        {2400, 300, 360, {5, 6, 6, 5.0f / 6, 1}},
                        {400, 300, 300, {1, 1, 1, 1, 1}}};
  for (const Case& c : cases) {
    const PrintScale s = PrintScaleOf(c.width, c.dpiX, c.dpiY);
    EXPECT_FLOAT_EQ(s.sx, c.scale.sx);
    EXPECT_FLOAT_EQ(s.sy, c.scale.sy);
    EXPECT_FLOAT_EQ(s.m, c.scale.m);
    EXPECT_FLOAT_EQ(s.o, c.scale.o);
    EXPECT_FLOAT_EQ(s.t, c.scale.t);
  }
}

TEST(FunctionPlotPrinting, PageAtTwoResolutions) {
  auto state = Computed();
  for (const int dpiY : {300, 600}) {
    SCOPED_TRACE(dpiY);
    Drawn drawn;
    {
      CDC dc;
      RecordingOptions options;
      options.printer = true;
      options.caps = PrinterCaps(2400, 3150, 300, dpiY);
      dc.Attach(CreateRecordingDC(options, drawn.log));
      DrawFunctionPlotPage(dc, *state, kAllOn);
    }
    const float sy = 5.0f * dpiY / 300;
    // The left frame edge: 15 vertical lines at x 395..409 from the top band to the bottom band.
    std::vector<int> leftEdge;
    for (const DrawingRecord* line : drawn.Of(Op::Line)) {
      if (line->from.x == line->to.x && line->from.x >= 395 && line->from.x <= 409 &&
          line->from.y == static_cast<int>((180 - 135) * sy + 0.9f * sy))
        leftEdge.push_back(line->from.x);
    }
    EXPECT_EQ(leftEdge.size(), 15u);
    EXPECT_EQ(*std::ranges::min_element(leftEdge), 395);
    EXPECT_EQ(*std::ranges::max_element(leftEdge), 409);
    const int bottomY = static_cast<int>((380 - 135) * sy + 0.9f * sy);
    EXPECT_TRUE(drawn.HasLine({395, bottomY}, {2110, bottomY}));
    const DrawingRecord* title = drawn.TextRecord("T");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.lfHeight, static_cast<int>(34 * sy));
    EXPECT_EQ(title->from.x, 5);
    // Markers print as rings: 3 m ellipses per point, largest first.
    EXPECT_GE(drawn.Of(Op::Ellipse).size(), 2u * static_cast<std::size_t>(3 * std::max(5.0f, sy)));
  }
}

}  // namespace
