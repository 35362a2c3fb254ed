// Windows far from 0 beside their width (Julian dates): a picked set and a zoom are drawn over the window the
// fields show, the points where that window puts them, the ticks labelled apart.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/afx/dc.h"
#include "platform/gdi/recording.h"
#include "plots/function_plot_drawing.h"
#include "tests/plots_ui/function_plot_fixture.h"

namespace {

using namespace funcplot_test;

// A data set "Dager" of three readings over the window given, no fit.
std::string DataSetFile(const std::array<const char*, 4>& range, const std::string& data) {
  std::string record = "\\\nDager\n\n\nx\ny\n";
  for (const char* bound : range) record += std::string(bound) + "\n";
  return record + "0000000000\n\n2\n" + data + "\n\n\n\n\n\n\n\\\n";
}

// What the plot body paints.
std::vector<DrawingRecord> DrawnBody(const FunctionPlotDrawing& drawing) {
  auto log = std::make_shared<DrawingLog>();
  {
    CDC dc;
    dc.Attach(CreateRecordingDC({}, log));
    PlotTextLayout layout;
    DrawFunctionPlotBody(dc, drawing, PlotDrawOptions{0, 0, 1, 2}, layout);
  }
  return log->records;
}

// The centres of the point markers the drawing paints.
std::vector<POINT> DrawnPoints(const FunctionPlotDrawing& drawing) {
  std::vector<POINT> centres;
  for (const DrawingRecord& r : DrawnBody(drawing)) {
    if (r.op == DrawingRecord::Op::Ellipse)
      centres.push_back({(r.rect.left + r.rect.right) / 2, (r.rect.top + r.rect.bottom) / 2});
  }
  return centres;
}

class FunctionPlotFarWindow : public FunctionPlotDialog {
 protected:
  void ExpectPointsAt(const std::vector<std::array<double, 2>>& expected) {
    const std::vector<POINT> drawn = DrawnPoints(Drawing());
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_NEAR(drawn[i].x, expected[i][0], 1) << "point " << i;
      EXPECT_NEAR(drawn[i].y, expected[i][1], 1) << "point " << i;
    }
  }
  void ExpectDistinctTickLabels() {
    const FunctionPlotDrawing drawing = Drawing();
    for (const AxisTicks& ticks : {drawing.pipeline.xTicks, drawing.pipeline.yTicks}) {
      ASSERT_GE(ticks.lastSlot, kFirstTickSlot + 2);
      std::set<std::string> labels(ticks.label.begin() + kFirstTickSlot, ticks.label.begin() + ticks.lastSlot + 1);
      EXPECT_EQ(labels.size(), static_cast<std::size_t>(ticks.lastSlot - kFirstTickSlot + 1));
    }
    // The X labels written stand apart, left to right, at least every other tick's.
    const AxisTicks& x = drawing.pipeline.xTicks;
    const std::set<std::string> xLabels(x.label.begin() + kFirstTickSlot, x.label.begin() + x.lastSlot + 1);
    std::vector<RECT> cells;
    for (const DrawingRecord& r : DrawnBody(drawing)) {
      if (r.op == DrawingRecord::Op::Text && xLabels.count(r.text) != 0) cells.push_back(r.rect);
    }
    EXPECT_GE(cells.size() * 2, xLabels.size());
    for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_LE(cells[i - 1].right, cells[i].left) << "label " << i;
  }
};

// The frame: x 80..420 left to right, y 380..180 bottom to top.
TEST_F(FunctionPlotFarWindow, PickedSetIsDrawnOverItsOwnWindow) {
  WriteData("dats/datfiles/atomdata/noplot.dat",
            DataSetFile({"2460100.1", "2460100.2", "0", "4"}, "2460100.1 1\a2460100.15 2\a2460100.2 3"));
  OpenPlot();
  DoubleClickListItem(kNames, 0);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"2460100.1", "2460100.2", "0", "4"}));
  ExpectPointsAt({{80, 330}, {250, 280}, {420, 230}});
  ExpectDistinctTickLabels();
}

TEST_F(FunctionPlotFarWindow, ZoomNarrowsToTheWindowDragged) {
  WriteData("dats/datfiles/atomdata/noplot.dat",
            DataSetFile({"2460100.25", "2460101.25", "0", "4"}, "2460100.45 1\a2460100.65 2\a2460100.85 3"));
  OpenPlot();
  DoubleClickListItem(kNames, 0);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  // From 20 % to 80 % of the width, from 90 % to 10 % of the height.
  Drag({80 + 68, 200}, {80 + 272, 360});
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"2460100.45", "2460101.05", "0.4", "3.6"}));
  ExpectPointsAt({{80, 380 - 0.6 * 200 / 3.2}, {80 + 340.0 / 3, 380 - 1.6 * 200 / 3.2},
                  {80 + 2 * 340.0 / 3, 380 - 2.6 * 200 / 3.2}});
  ExpectDistinctTickLabels();
  // Drawn again on the same window.
  Click(kGrid);
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"2460100.45", "2460101.05", "0.4", "3.6"}));
  ExpectPointsAt({{80, 380 - 0.6 * 200 / 3.2}, {80 + 340.0 / 3, 380 - 1.6 * 200 / 3.2},
                  {80 + 2 * 340.0 / 3, 380 - 2.6 * 200 / 3.2}});
}

}  // namespace
