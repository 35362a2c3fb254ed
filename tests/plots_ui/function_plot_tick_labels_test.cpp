// Tick labels over windows of long labels (large, small, negative, narrow, crossing 0), on the screen and on
// the printed page: every label whole and at least two pixels inside the window and the page, left of its
// tick mark, and saying the value of its tick.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "chemcore/language.h"
#include "platform/afx/dc.h"
#include "platform/gdi/printing.h"
#include "platform/gdi/recording.h"
#include "plots/function_plot_drawing.h"
#include "plots/plot_pipeline_logic.h"
#include "tests/plots_ui/function_plot_fixture.h"

namespace {

using namespace funcplot_test;

constexpr int kInside = 2;
constexpr int kWindowRight = PlotTextLayout::kPlotArea.right;

// Where the drawing puts the screen pixel (x, y): itself on the screen; on a page x sx + sx/2,
// (y - 135 + 2) sy + sy/2.
struct PageMap {
  bool page = false;
  float sx = 1, sy = 1;
  int width = kWindowRight;
  float X(float x) const { return page ? x * sx + 0.5f * sx : x; }
  float Y(float y) const { return page ? (y - 135 + 2) * sy + 0.5f * sy : y; }
};

constexpr const char* kFigureTexts[] = {"Tittel", "X-akse", "Y-akse"};

// One label as drawn: its cell and the number it says.
struct DrawnLabel {
  RECT cell;
  double value;
};

struct Drawn {
  std::vector<DrawnLabel> labels;
  RECT yAxisText{};  // the cell of the Y-axis text, turned upward
};

// The labels and the Y-axis text `yText` drawn into `log`.
Drawn DrawnOf(const DrawingLog& log, const std::string& yText) {
  Drawn drawn;
  for (const DrawingRecord& r : log.records) {
    if (r.op != DrawingRecord::Op::Text || r.text.empty()) continue;
    if (r.text == yText) {
      drawn.yAxisText = {r.from.x, r.from.y - (r.rect.right - r.rect.left), r.from.x + (r.rect.bottom - r.rect.top),
                         r.from.y};
    } else if (r.text != kFigureTexts[0] && r.text != kFigureTexts[1]) {
      drawn.labels.push_back({r.rect, AtoF(r.text)});
    }
  }
  return drawn;
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class FunctionPlotTickLabels : public FunctionPlotDialog {
 protected:
  // f(x) = x over the window typed, with the figure texts, the Y-axis text `yText`.
  void DrawOver(const std::array<std::string, 4>& window, const std::string& yText = kFigureTexts[2]) {
    yText_ = yText;
    Put(kTitle, kFigureTexts[0]);
    Put(kTitle + 1, kFigureTexts[1]);
    Put(kTitle + 2, yText);
    Put(kFunction, "x");
    TypeRanges(window);
    Click(kCalculate);
  }

  // Every Y tick has one label beside it and every labelled X tick one below it, each whole inside the
  // `map`ped window, clear of the Y tick marks and of the Y-axis text, saying its tick's value within a pixel of
  // the axis.
  void ExpectLabelsTrue(const Drawn& all, const PageMap& map) {
    const std::vector<DrawnLabel>& drawn = all.labels;
    const FunctionPlotDrawing drawing = Drawing();
    const std::array<std::string, 4> shown = Ranges();
    const double xMin = AtoF(shown[0]), xMax = AtoF(shown[1]), yMin = AtoF(shown[2]), yMax = AtoF(shown[3]);
    const PlotFrame& f = kFunctionPlotFrame;
    const int inside = static_cast<int>(kInside * map.sx);
    for (const DrawnLabel& label : drawn) {
      EXPECT_GE(label.cell.left, inside) << label.value;
      EXPECT_LE(label.cell.right, map.width - inside) << label.value;
      EXPECT_FALSE(Overlap(label.cell, all.yAxisText)) << label.value;
    }
    EXPECT_EQ(all.yAxisText.right > all.yAxisText.left, !yText_.empty());
    const AxisTicks& y = drawing.pipeline.yTicks;
    ASSERT_GE(y.lastSlot, kFirstTickSlot + 2);
    for (int s = kFirstTickSlot; s <= y.lastSlot; ++s) {
      const double value = yMin + (f.bottom - y.row[s]) * (yMax - yMin) / f.height;
      SCOPED_TRACE("Y tick " + y.label[s]);
      int beside = 0;
      for (const DrawnLabel& label : drawn) {
        const float middle = (label.cell.top + label.cell.bottom) / 2.0f;
        if (label.cell.right > map.X(f.left) || std::abs(middle - map.Y(y.row[s])) > 3 * map.sy) continue;
        ++beside;
        EXPECT_LE(label.cell.right, map.X(f.left - 5)) << "over the tick mark";
        EXPECT_NEAR(label.value, value, 1.5 * (yMax - yMin) / f.height);
      }
      EXPECT_EQ(beside, 1);
    }
    const AxisTicks& x = drawing.pipeline.xTicks;
    const int stride = XTickLabelStride(x);
    for (int s = kFirstTickSlot; s <= x.lastSlot; s += stride) {
      const double value = xMin + (x.column[s] - f.left) * (xMax - xMin) / f.width;
      SCOPED_TRACE("X tick " + x.label[s]);
      int below = 0;
      for (const DrawnLabel& label : drawn) {
        const bool nearest = label.cell.left <= map.X(x.column[s]) + 8 * map.sx &&
                             label.cell.right >= map.X(x.column[s]) - 8 * map.sx;
        if (label.cell.top < map.Y(f.bottom) || !nearest) continue;
        ++below;
        EXPECT_NEAR(label.value, value, 1.5 * (xMax - xMin) / f.width);
      }
      EXPECT_EQ(below, 1);
    }
  }

  Drawn OnScreen() {
    auto log = std::make_shared<DrawingLog>();
    const FunctionPlotDrawing drawing = Drawing();
    {
      CDC dc;
      dc.Attach(CreateRecordingDC({}, log));
      PlotTextLayout layout;
      DrawFunctionPlotBody(dc, drawing, PlotDrawOptions{0, 0, 1, 2, !yText_.empty()}, layout);
      DrawFunctionPlotTexts(dc, {kFigureTexts[0], kFigureTexts[1], yText_}, layout, PlotRedrawPart::Whole);
    }
    return DrawnOf(*log, yText_);
  }

  Drawn OnPage() {
    auto log = std::make_shared<DrawingLog>();
    SetPrintDialogAnswerer([&](const PRINTDLG&) {
      PrintDialogAnswer answer;
      answer.ok = true;
      answer.recording = log;
      return answer;
    });
    Click(130);
    SetPrintDialogAnswerer(nullptr);
    return DrawnOf(*log, yText_);
  }

  // No ink in the two outermost pixel columns of the dialog's plot area.
  void ExpectNoInkAtTheEdges() {
    const RECT window = Driver().ScreenRect(Dialog());
    const POINT client = Screen({0, 0});
    const int left = client.x - window.left, top = client.y - window.top;
    const RECT& area = PlotTextLayout::kPlotArea;
    for (const int x : {area.left, area.right - kInside}) {
      EXPECT_TRUE(InkRuns({left + x, top + area.top, left + x + kInside, top + area.bottom}, 0).empty())
          << "ink at x " << x;
    }
  }

  int LeftmostYLabel() {
    return Driver().Call([] { return FunctionPlot.textLayout.leftmostYLabel; });
  }

  std::string yText_;
};

TEST_F(FunctionPlotTickLabels, WholeInsideAndTrueOnScreenAndPage) {
  const std::array<std::string, 4> windows[] = {
      {"-1234100", "-1234000", "-1234100", "-1234000"},               // negative
      {"3.29995E+15", "3.30005E+15", "3.29995E+15", "3.30005E+15"},   // large
      {"-3.30005E+15", "-3.29995E+15", "-3.30005E+15", "-3.29995E+15"},
      {"0.00012345", "0.00012346", "0.00012345", "0.00012346"},         // small
      {"-0.00012346", "-0.00012345", "-0.00012346", "-0.00012345"},
      {"2460100.45", "2460100.46", "2460100.45", "2460100.46"},         // narrow, far from 0
      {"-2460100.46", "-2460100.45", "-2460100.46", "-2460100.45"},
      {"-2.5E-07", "2.5E-07", "-2.5E-07", "2.5E-07"},                   // crossing 0
      {"-123456", "123456", "-1.2E+30", "1.2E+30"},
      {"-3E+38", "3E+38", "-0.35", "0.35"},
      {"0", "10", "0", "10"},
  };
  const PageMap screen;
  const PageSetup a4 = A4Page();
  PageMap page;
  page.page = true;
  page.width = static_cast<int>(a4.printableWidthInches * a4.dotsPerInchX);
  page.sx = page.sy = static_cast<float>(page.width / 480);
  for (const int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SetLanguage(language);
    OpenPlot();
    for (const auto& window : windows) {
      for (const std::string yText : {kFigureTexts[2], ""}) {
        SCOPED_TRACE(window[0] + ".." + window[1] + " x " + window[2] + ".." + window[3] + " Y text \"" + yText +
                     "\" language " + std::to_string(language));
        DrawOver(window, yText);
        ExpectNoInkAtTheEdges();
        {
          SCOPED_TRACE("screen");
          ExpectLabelsTrue(OnScreen(), screen);
        }
        {
          SCOPED_TRACE("page");
          ExpectLabelsTrue(OnPage(), page);
        }
      }
    }
    Click(2);
  }
}

// Y labels that take the Y-axis text's column while there is none make room for one typed.
TEST_F(FunctionPlotTickLabels, AYAxisTextTypedGetsItsColumn) {
  OpenPlot();
  DrawOver({"-1234100", "-1234000", "-1234100", "-1234000"}, "");
  EXPECT_LT(LeftmostYLabel(), PlotTextLayout::kYLabelsClearOfText);
  Type(kTitle + 2, "Y");
  EXPECT_GE(LeftmostYLabel(), PlotTextLayout::kYLabelsClearOfText);
  yText_ = "Y";
  ExpectLabelsTrue(OnScreen(), PageMap{});
  Type(kTitle + 2, "");
  EXPECT_GE(LeftmostYLabel(), PlotTextLayout::kYLabelsClearOfText);
  Click(2);
}

// Labels that fit stand where the layout puts them: 4 pixels a character left of an X tick, 8 of a Y tick.
TEST_F(FunctionPlotTickLabels, OrdinaryLabelsKeepTheirPlaces) {
  OpenPlot();
  DrawOver({"-1", "1", "-1", "1"});
  auto log = std::make_shared<DrawingLog>();
  const FunctionPlotDrawing drawing = Drawing();
  {
    CDC dc;
    dc.Attach(CreateRecordingDC({}, log));
    PlotTextLayout layout;
    DrawFunctionPlotBody(dc, drawing, PlotDrawOptions{0, 0, 1, 2}, layout);
  }
  std::vector<POINT> drawn, laidOut;
  for (const DrawingRecord& r : log->records)
    if (r.op == DrawingRecord::Op::Text) drawn.push_back(r.from);
  const AxisTicks& x = drawing.pipeline.xTicks;
  const AxisTicks& y = drawing.pipeline.yTicks;
  for (int s = kFirstTickSlot; s <= x.lastSlot; s += XTickLabelStride(x))
    laidOut.push_back(XTickLabelOrigin(x.column[s], x.row[s], x.label[s]));
  for (int s = kFirstTickSlot; s <= y.lastSlot; ++s) laidOut.push_back(YTickLabelOrigin(y.column[s], y.row[s], y.label[s]));
  ASSERT_EQ(drawn.size(), laidOut.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].x, laidOut[i].x) << i;
    EXPECT_EQ(drawn[i].y, laidOut[i].y) << i;
  }
  Click(2);
}

}  // namespace
