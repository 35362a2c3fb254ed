#include "plots/function_plot_printing.h"

#include <algorithm>
#include <cmath>

#include "framework/plot_font.h"
#include "framework/print_page.h"
#include "plots/function_plot_tick_labels.h"
#include "plots/plot_pipeline_logic.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/gdi_constants.h"

namespace {

constexpr int kPageWidthDivisor = 480;
constexpr float kTitleY = PlotTextLayout::kTitleOrigin.y;
constexpr float kFrameBand = 3.0f;
constexpr float kFrameOffset = 0.3f * kFrameBand;
constexpr int kMarkerHalf = 2;
constexpr float kRingFactor = 3;

int Device(float value) { return static_cast<int>(std::clamp(value, -1e8f, 1e8f)); }
int Count(float value) { return std::max(0, static_cast<int>(value)); }

void Line(CDC& dc, float x1, float y1, float x2, float y2) {
  dc.MoveTo(Device(x1), Device(y1));
  dc.LineTo(Device(x2), Device(y2));
}

class PagePainter {
 public:
  PagePainter(CDC& dc, const PrintScale& scale) : dc_(dc), s_(scale) {}

  // Grid, ticks, labels and markers: the screen pixel's middle, two pixels lower.
  float X(float x) const { return x * s_.sx + 0.5f * s_.sx; }
  float Y(float y) const { return (y - kTitleY + 2) * s_.sy + 0.5f * s_.sy; }

  void Grid(const AxisTicks& x, const AxisTicks& y) {
    const PlotFrame& f = kFunctionPlotFrame;
    for (int s = kFirstTickSlot; s <= x.lastSlot && s < kAxisTickCapacity; ++s) {
      for (int v = 0; v < Count(s_.sx); ++v)
        Line(dc_, X(x.column[s]) + v, Y(x.row[s]), X(x.column[s]) + v, Y(f.bottom - f.height));
    }
    for (int s = kFirstTickSlot; s <= y.lastSlot && s < kAxisTickCapacity; ++s) {
      for (int v = 0; v < Count(s_.sy); ++v)
        Line(dc_, X(y.column[s]), Y(y.row[s]) + v, X(f.left + f.width), Y(y.row[s]) + v);
    }
  }

  void Frame() {
    const float left = 80 * s_.sx - kFrameOffset * s_.sx, right = 420 * s_.sx - kFrameOffset * s_.sx;
    const float top = (180 - kTitleY) * s_.sy + kFrameOffset * s_.sy;
    const float bottom = (380 - kTitleY) * s_.sy + kFrameOffset * s_.sy;
    for (int v = 0; v < Count(kFrameBand * s_.sy); ++v) {
      Line(dc_, left, top + v, right, top + v);
      Line(dc_, left, bottom + v, right + kFrameBand * s_.sx, bottom + v);
    }
    for (int v = 0; v < Count(kFrameBand * s_.sx); ++v) {
      Line(dc_, left + v, top, left + v, bottom);
      Line(dc_, right + v, top, right + v, bottom);
    }
  }

  // A curve segment: a round dot at its first point, then lines two screen pixels wide.
  void Segment(float x1, float y1, float x2, float y2, bool firstIsGap, bool eitherIsGap) {
    if (!(y1 > 0)) return;
    if (!firstIsGap) {
      for (int v = 0; v < Count(s_.m); ++v) {
        dc_.Ellipse(Device(x1 * s_.sx + v * s_.o), Device((y1 - kTitleY) * s_.sy + s_.sy + v * s_.t),
                    Device(x1 * s_.sx + 2 * s_.sx - v * s_.o), Device((y1 - kTitleY) * s_.sy + 3 * s_.sy - v * s_.t));
      }
    }
    if (eitherIsGap) return;
    const float from = (y1 - kTitleY) * s_.sy + s_.sy, to = (y2 - kTitleY) * s_.sy + s_.sy;
    for (int v = 0; v < Count(2 * s_.sx); ++v) Line(dc_, x1 * s_.sx + v, from, x2 * s_.sx + v, to);
    for (int v = 0; v < Count(2 * s_.sy); ++v) Line(dc_, x1 * s_.sx, from + v, x2 * s_.sx, to + v);
  }

  void Curve(const PlotCurve& curve) {
    const int last = static_cast<int>(curve.x[1]);
    for (int k = 0; k < last && k + 1 < kPlotCurveMaxPoints; ++k) {
      const float x1 = curve.x[kPlotCurveFirstPoint + k], y1 = curve.y[kPlotCurveFirstPoint + k];
      const float x2 = curve.x[kPlotCurveFirstPoint + k + 1], y2 = curve.y[kPlotCurveFirstPoint + k + 1];
      const bool firstGap = x1 == kPlotHiddenCoordinate && y1 == kPlotHiddenCoordinate;
      const bool secondGap = x2 == kPlotHiddenCoordinate && y2 == kPlotHiddenCoordinate;
      if (firstGap) continue;
      Segment(x1, y1, x2, y2, firstGap, secondGap);
    }
  }

  void Polyline(const PlotPoints& points) {
    for (int j = 0; j + 1 < points.Count(); ++j) {
      if (MarksPoint(points.x[j], points.y[j]) && MarksPoint(points.x[j + 1], points.y[j + 1]))
        Segment(points.x[j], points.y[j], points.x[j + 1], points.y[j + 1], false, false);
    }
  }

  // Each smaller ellipse is filled white over the larger: every point prints as a ring.
  void Markers(const PlotPoints& points) {
    for (int v = Count(kRingFactor * s_.m); v >= 1; --v) {
      for (int j = 0; j < points.Count(); ++j) {
        const float x = points.x[j], y = points.y[j];
        if (!MarksPoint(x, y)) continue;
        dc_.Ellipse(Device(X(x - kMarkerHalf) - v * s_.o), Device(Y(y - kMarkerHalf) - v * s_.t),
                    Device(X(x + kMarkerHalf) + v * s_.o), Device(Y(y + kMarkerHalf) + v * s_.t));
      }
    }
  }

  // Ticks and their labels; Y labels beside a `yAxisText` keep clear of its column.
  void Ticks(const AxisTicks& x, const AxisTicks& y, bool yAxisText) {
    for (int s = kFirstTickSlot; s <= x.lastSlot && s < kAxisTickCapacity; ++s) {
      for (int v = 0; v < Count(s_.sx); ++v)
        Line(dc_, X(x.column[s]) + v, Y(x.row[s]), X(x.column[s]) + v, Y(x.row[s] + kPlotTickMarkLength));
    }
    for (int s = kFirstTickSlot; s <= y.lastSlot && s < kAxisTickCapacity; ++s) {
      for (int v = 0; v < Count(s_.sy); ++v)
        Line(dc_, X(y.column[s]), Y(y.row[s]) + v, X(y.column[s] - kPlotTickMarkLength), Y(y.row[s]) + v);
    }
    TickLabelDevice page;
    page.X = [this](float x) { return Device(X(x)); };
    page.Y = [this](float y) { return Device(Y(y)); };
    page.labelHeight = Count(PlotTextLayout::kLabelHeight * s_.sy);
    page.inside = Count(PlotTextLayout::kLabelsInside * s_.sx);
    page.width = dc_.GetDeviceCaps(HORZRES);
    page.yLabelsLeast = yAxisText ? Count(PlotTextLayout::kYAxisTextLeastX * s_.sx) +
                                        Count(PlotTextLayout::kAxisTextHeight * s_.sy) + page.inside
                                  : page.inside;
    DrawXTickLabels(dc_, x, XTickLabelStride(x), page);
    DrawYTickLabels(dc_, y, page);
    dc_.SelectStockObject(SYSTEM_FONT);
  }

  void Text(int screenHeight, int escapement, float x, float y, const std::string& text) {
    WithPlotFont(dc_, Count(screenHeight * s_.sy), escapement, [&] { dc_.TextOut(Device(x), Device(y), text); });
  }

  void FigureTexts(const PlotFigureTexts& texts, const PlotTextLayout& layout) {
    Text(PlotTextLayout::kTitleHeight, 0, std::trunc((1 + 10.0f * LeadingBlanks(texts.title)) * s_.sx), 0,
         texts.title);
    Text(PlotTextLayout::kAxisTextHeight, 0, std::trunc((80 + 10.0f * LeadingBlanks(texts.xAxis)) * s_.sx),
         std::trunc((404 - kTitleY) * s_.sy), texts.xAxis);
    Text(PlotTextLayout::kAxisTextHeight, 900, std::trunc(layout.YAxisTextX() * s_.sx),
         std::trunc((380 - 10.0f * LeadingBlanks(texts.yAxis) - kTitleY + 2) * s_.sy), texts.yAxis);
  }

 private:
  CDC& dc_;
  PrintScale s_;
};

}  // namespace

PrintScale PrintScaleOf(int horizontalResolution, int dotsPerInchX, int dotsPerInchY) {
  PrintScale s;
  s.sx = static_cast<float>(std::max(1, horizontalResolution / kPageWidthDivisor));
  s.sy = dotsPerInchX > 0 ? s.sx * static_cast<float>(dotsPerInchY) / static_cast<float>(dotsPerInchX) : s.sx;
  if (!(s.sy > 0)) s.sy = s.sx;
  s.m = std::max(s.sx, s.sy);
  if (s.sx >= s.sy) {
    s.o = 1;
    s.t = s.sy / s.sx;
  } else {
    s.o = s.sx / s.sy;
    s.t = 1;
  }
  return s;
}

void DrawFunctionPlotPage(CDC& dc, const FunctionPlotState& state, const PlotDrawOptions& options) {
  const PrintScale scale =
      PrintScaleOf(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
  PagePainter page(dc, scale);
  const FunctionPlotDrawing& drawing = state.drawing;
  const bool functionDrawn = drawing.functionPresent && drawing.functionError == 0;
  if (drawing.pipeline.points.Count() > 0 || functionDrawn) {
    if (options.showGrid == 1) page.Grid(drawing.pipeline.xTicks, drawing.pipeline.yTicks);
    if (options.showFrame == 1) page.Frame();
    if (drawing.pipeline.interpolation == InterpolationState::Sampled) page.Curve(drawing.pipeline.dataCurve);
    if (functionDrawn) page.Curve(drawing.functionCurve);
    if (DrawsInterpolationPolyline(drawing, options.fitModel)) page.Polyline(drawing.pipeline.points);
    if (options.hidePoints != 1) page.Markers(drawing.pipeline.points);
    page.Ticks(drawing.pipeline.xTicks, drawing.pipeline.yTicks, !state.figureTexts.yAxis.empty());
  }
  page.FigureTexts(state.figureTexts, state.textLayout);
}

int PrintFunctionPlot(CWnd* owner, const FunctionPlotState& state, const PlotDrawOptions& options) {
  return PrintOnePage(owner ? owner->m_hWnd : nullptr, [&](HDC printer) {
    CDC dc;
    dc.Attach(printer);
    DrawFunctionPlotPage(dc, state, options);
    dc.Detach();
  });
}
