/*
 * Turns a finished rubber-band drag into the texts for the four range fields. The drag's pixels
 * are mapped through the current window, and each axis is checked against the window saved when
 * the zoom series began. A refused or tiny drag restores the saved window instead.
 */
#include "plots/function_plot_zoom_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plots/plot_pipeline_logic.h"

namespace {

constexpr PlotFrame kFrame = kFunctionPlotFrame;

// The new bounds' texts when the narrowed span stays within the limit against the saved span.
bool NarrowAxis(double low, double high, double savedSpan, std::string& lowText, std::string& highText) {
  // The bounds are written as the fields will show them and then read back, so the ratio check
  // uses the span the fields will hold.
  const std::string lowNew = RangeFieldText(low, std::abs(high - low));
  const std::string highNew = RangeFieldText(high, std::abs(high - low));
  const double span = std::abs(RangeFieldValue(highNew) - RangeFieldValue(lowNew));
  // A saved span of 10 and a new span of 0.004 give a ratio of 2500, which is not below the limit,
  // so the axis is refused; a NaN ratio is refused too.
  if (span == 0 || !(std::abs(savedSpan) / span < kZoomRatioLimit)) return false;
  lowText = lowNew;
  highText = highNew;
  return true;
}

}  // namespace

bool InsidePlotFrame(POINT p) {
  return p.x >= kFrame.left && p.x <= kFrame.left + kFrame.width && p.y >= kFrame.bottom - kFrame.height &&
         p.y <= kFrame.bottom;
}

RECT ZoomRectangle(POINT a, POINT b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::array<std::string, 4> FinishZoom(PlotZoomState& zoom, const PlotRange& current, int& rangeState) {
  const POINT p0 = zoom.start, p1 = zoom.current;
  std::array<std::string, 4> fields;
  // A drag of one pixel or less along either axis counts as a click.
  zoom.zoomActive = std::abs(p1.x - p0.x) > 1 && std::abs(p0.y - p1.y) > 1;
  if (zoom.zoomActive) {
    const double xSpan = current.xMax - current.xMin;
    const double ySpan = current.yMax - current.yMin;
    const double xMin = xSpan * (p0.x - kFrame.left) / kFrame.width + current.xMin;
    const double xMax = xSpan * (p1.x - kFrame.left) / kFrame.width + current.xMin;
    // Rows grow downward, so in a downward drag the current point gives yMin and the start gives
    // yMax.
    const double yMin = ySpan * (kFrame.bottom - p1.y) / kFrame.height + current.yMin;
    const double yMax = ySpan * (kFrame.bottom - p0.y) / kFrame.height + current.yMin;
    const PlotRange& s = zoom.saved;
    zoom.zoomActive =
        NarrowAxis(xMin, xMax, s.xMax - s.xMin, fields[0], fields[1]) &&
        NarrowAxis(yMin, yMax, s.yMax - s.yMin, fields[2], fields[3]);
  }
  if (!zoom.zoomActive) {
    const PlotRange& s = zoom.saved;
    const double xSpan = s.xMax - s.xMin, ySpan = s.yMax - s.yMin;
    fields = {RangeFieldText(s.xMin, xSpan), RangeFieldText(s.xMax, xSpan), RangeFieldText(s.yMin, ySpan),
              RangeFieldText(s.yMax, ySpan)};
    // The edited state makes the next Calculate keep the restored window rather than scale it from
    // the data.
    rangeState = kPlotRangeEdited;
  }
  return fields;
}
