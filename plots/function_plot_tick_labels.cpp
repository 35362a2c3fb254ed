/*
 * Draws the function plot's tick labels on a device. Each axis builds one room per labelled tick
 * from the device's edges and from the screen layout mapped through device.X and device.Y.
 * PlaceTickLabels then chooses the notation and height, using widths measured in this device
 * context, and the labels are drawn as placed.
 */
#include "plots/function_plot_tick_labels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/plot_font.h"
#include "plots/function_plot_drawing.h"
#include "plots/function_plot_tick_label_fit_logic.h"
#include "plots/plot_pipeline_logic.h"

namespace {

int LabelWidth(CDC& dc, const std::string& text, int height) {
  int width = 0;
  // The width is measured in the plot font at the asked height, so fitting uses the font the
  // labels are drawn in.
  WithPlotFont(dc, height, 0, [&] { width = dc.GetTextExtent(text).cx; });
  return width;
}

// Places the labels of `rooms` and draws each with its top at `tops` (for the full label height); a smaller
// font stays centred where the full one would stand.
PlacedTickLabels DrawPlaced(CDC& dc, const std::vector<TickLabelRoom>& rooms, const std::vector<int>& tops,
                            const TickLabelDevice& device, const TickLabelLayoutX& layoutX) {
  const PlacedTickLabels placed = PlaceTickLabels(
      rooms, device.labelHeight, layoutX,
      [&](const std::string& text, int height) { return LabelWidth(dc, text, height); });
  // A height of 16 shrunk to 12 moves each label down 2 pixels, centring it where the full-height
  // label would stand.
  const int shift = (device.labelHeight - placed.height) / 2;
  WithPlotFont(dc, placed.height, 0, [&] {
    for (std::size_t i = 0; i < placed.labels.size(); ++i)
      dc.TextOut(placed.labels[i].x, tops[i] + shift, placed.labels[i].text);
  });
  return placed;
}

}  // namespace

void DrawXTickLabels(CDC& dc, const AxisTicks& x, int stride, const TickLabelDevice& device) {
  std::vector<TickLabelRoom> rooms;
  std::vector<int> tops;
  const int high = device.width - device.inside;
  // Stops at the last tick slot or at the slot capacity, whichever comes first.
  for (int s = kFirstTickSlot; s <= x.lastSlot && s < kAxisTickCapacity; s += stride) {
    // An X label may move as far as the device's right margin, so high and moveHigh are the same.
    rooms.push_back({x.label[s], x.column[s], device.inside, high, high});
    tops.push_back(device.Y(static_cast<float>(XTickLabelOrigin(x.column[s], x.row[s], x.label[s]).y)));
  }
  DrawPlaced(dc, rooms, tops, device, [&](int tick, const std::string& text) {
    return device.X(static_cast<float>(XTickLabelOrigin(tick, 0, text).x));
  });
}

int DrawYTickLabels(CDC& dc, const AxisTicks& y, const TickLabelDevice& device) {
  std::vector<TickLabelRoom> rooms;
  std::vector<int> tops;
  const int high = device.width - device.inside;
  for (int s = kFirstTickSlot; s <= y.lastSlot && s < kAxisTickCapacity; ++s) {
    // One pixel beyond the tick mark's outer end, mapped to the device; a Y label that is moved
    // must end there.
    const int beforeTickMark = device.X(static_cast<float>(y.column[s] - kPlotTickMarkLength - 1));
    rooms.push_back({y.label[s], y.column[s], device.yLabelsLeast, high, beforeTickMark});
    tops.push_back(device.Y(static_cast<float>(YTickLabelOrigin(y.column[s], y.row[s], y.label[s]).y)));
  }
  const PlacedTickLabels placed = DrawPlaced(dc, rooms, tops, device, [&](int tick, const std::string& text) {
    return device.X(static_cast<float>(YTickLabelOrigin(tick, 0, text).x));
  });
  // Starts from the frame's left edge, so that edge is returned when there are no labels, and no
  // result lies right of it.
  int leftmost = device.X(static_cast<float>(kFunctionPlotFrame.left));
  for (const PlacedTickLabel& label : placed.labels) leftmost = std::min(leftmost, label.x);
  return leftmost;
}
