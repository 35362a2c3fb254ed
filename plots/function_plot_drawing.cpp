#include "plots/function_plot_drawing.h"

#include <algorithm>

#include "framework/plot_font.h"
#include "plots/curve_fit_logic.h"
#include "plots/function_plot_tick_labels.h"
#include "plots/plot_pipeline_logic.h"
#include "platform/gdi/gdi_constants.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kFunctionColor = RGB(128, 0, 0);
constexpr int kThickPen = 3;
constexpr int kMarkerHalf = 5;

int Pixel(float value) { return static_cast<int>(std::clamp(value, -1e6f, 1e6f)); }

POINT CurvePoint(const PlotCurve& curve, int k) {
  return {Pixel(curve.x[kPlotCurveFirstPoint + k]), Pixel(curve.y[kPlotCurveFirstPoint + k])};
}

void Line(CDC& dc, POINT from, POINT to) {
  dc.MoveTo(from);
  dc.LineTo(to);
}

void DrawCurve(CDC& dc, const PlotCurve& curve) {
  const int last = static_cast<int>(curve.x[1]);
  for (int k = 0; k < last && k + 1 < kPlotCurveMaxPoints; ++k) {
    if (DrawsSegment(curve, k)) Line(dc, CurvePoint(curve, k), CurvePoint(curve, k + 1));
  }
}

void DrawGrid(CDC& dc, const FunctionPlotDrawing& drawing) {
  const PlotFrame& f = kFunctionPlotFrame;
  const AxisTicks& x = drawing.pipeline.xTicks;
  const AxisTicks& y = drawing.pipeline.yTicks;
  for (int s = kFirstTickSlot; s <= x.lastSlot && s < kAxisTickCapacity; ++s) {
    Line(dc, {x.column[s], x.row[s]}, {x.column[s], f.bottom - f.height});
  }
  for (int s = kFirstTickSlot; s <= y.lastSlot && s < kAxisTickCapacity; ++s) {
    Line(dc, {y.column[s], y.row[s]}, {f.left + f.width, y.row[s]});
  }
}

void DrawFrame(CDC& dc) {
  const PlotFrame& f = kFunctionPlotFrame;
  const int left = f.left, right = f.left + f.width, top = f.bottom - f.height, bottom = f.bottom;
  Line(dc, {left, top}, {right, top});
  Line(dc, {left, bottom}, {right, bottom});
  Line(dc, {left, top}, {left, bottom});
  Line(dc, {right, top}, {right, bottom});
}

void DrawInterpolationPolyline(CDC& dc, const PlotPoints& points) {
  for (int j = 0; j + 1 < points.Count(); ++j) {
    if (MarksPoint(points.x[j], points.y[j]) && MarksPoint(points.x[j + 1], points.y[j + 1])) {
      Line(dc, {Pixel(points.x[j]), Pixel(points.y[j])}, {Pixel(points.x[j + 1]), Pixel(points.y[j + 1])});
    }
  }
}

void DrawMarkers(CDC& dc, const PlotPoints& points) {
  for (int j = 0; j < points.Count(); ++j) {
    if (!MarksPoint(points.x[j], points.y[j])) continue;
    const int x = Pixel(points.x[j]), y = Pixel(points.y[j]);
    dc.Ellipse(x - kMarkerHalf, y - kMarkerHalf, x + kMarkerHalf, y + kMarkerHalf);
  }
}

void DrawTicks(CDC& dc, const FunctionPlotDrawing& drawing, bool yAxisText, PlotTextLayout& layout) {
  const AxisTicks& x = drawing.pipeline.xTicks;
  const AxisTicks& y = drawing.pipeline.yTicks;
  for (int s = kFirstTickSlot; s <= x.lastSlot && s < kAxisTickCapacity; ++s)
    Line(dc, {x.column[s], x.row[s]}, {x.column[s], x.row[s] + kPlotTickMarkLength});
  for (int s = kFirstTickSlot; s <= y.lastSlot && s < kAxisTickCapacity; ++s)
    Line(dc, {y.column[s], y.row[s]}, {y.column[s] - kPlotTickMarkLength, y.row[s]});
  TickLabelDevice screen;
  screen.labelHeight = PlotTextLayout::kLabelHeight;
  screen.inside = PlotTextLayout::kLabelsInside;
  screen.width = PlotTextLayout::kPlotArea.right;
  screen.yLabelsLeast = yAxisText ? PlotTextLayout::kYLabelsClearOfText : screen.inside;
  DrawXTickLabels(dc, x, XTickLabelStride(x), screen);
  layout.leftmostYLabel = DrawYTickLabels(dc, y, screen);
}

void DrawText(CDC& dc, int height, int escapement, int x, int y, const std::string& text) {
  WithPlotFont(dc, height, escapement, [&] { dc.TextOut(x, y, text); });
}

}  // namespace

bool DrawsSegment(const PlotCurve& curve, int k) {
  const float x0 = curve.x[kPlotCurveFirstPoint + k], y0 = curve.y[kPlotCurveFirstPoint + k];
  const float x1 = curve.x[kPlotCurveFirstPoint + k + 1], y1 = curve.y[kPlotCurveFirstPoint + k + 1];
  const bool gap = (x0 == kPlotHiddenCoordinate && y0 == kPlotHiddenCoordinate) ||
                   (x1 == kPlotHiddenCoordinate && y1 == kPlotHiddenCoordinate);
  return !gap && y0 > 0;
}

bool MarksPoint(float x, float y) {
  const PlotFrame& f = kFunctionPlotFrame;
  return x >= f.left && x <= f.left + f.width && y >= f.bottom - f.height && y <= f.bottom && y > 0;
}

bool DrawsInterpolationPolyline(const FunctionPlotDrawing& drawing, int fitModel) {
  return fitModel == kInterpolatePolyline && drawing.pipeline.interpolation != InterpolationState::Sampled;
}

int LeadingBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return static_cast<int>(first == std::string::npos ? text.size() : first);
}

POINT XTickLabelOrigin(int tickX, int tickY, const std::string& label) {
  const int shift = (label.find('.') != std::string::npos ? 2 : 0) + (label.find('-') != std::string::npos ? 2 : 0);
  return {tickX - 4 * static_cast<int>(label.size()) + shift, tickY + kPlotTickMarkLength};
}

int XTickLabelStride(const AxisTicks& x) {
  constexpr int kCharacterWidth = 8, kGap = 4;
  const int last = std::min(x.lastSlot, kAxisTickCapacity - 1);
  for (int stride = 1; stride <= last - kFirstTickSlot; ++stride) {
    bool apart = true;
    for (int s = kFirstTickSlot; s + stride <= last && apart; s += stride) {
      const int end = XTickLabelOrigin(x.column[s], x.row[s], x.label[s]).x +
                      kCharacterWidth * static_cast<int>(x.label[s].size());
      apart = end + kGap <= XTickLabelOrigin(x.column[s + stride], x.row[s + stride], x.label[s + stride]).x;
    }
    if (apart) return stride;
  }
  return std::max(1, last - kFirstTickSlot + 1);
}

POINT YTickLabelOrigin(int tickX, int tickY, const std::string& label) {
  const int shift = (label.find('.') != std::string::npos ? 4 : 0) + (label.find('-') != std::string::npos ? 2 : 0);
  return {tickX - 8 * static_cast<int>(label.size()) - 5 + shift, tickY - 8};
}

void DrawFunctionPlotBody(CDC& dc, const FunctionPlotDrawing& drawing, const PlotDrawOptions& options,
                          PlotTextLayout& layout) {
  CPen gridPen, thickPen, functionPen, tickPen;
  gridPen.CreatePen(PS_SOLID, 1, kBlack);
  thickPen.CreatePen(PS_SOLID, kThickPen, kBlack);
  functionPen.CreatePen(PS_SOLID, kThickPen, kFunctionColor);
  tickPen.CreatePen(PS_SOLID, 1, kBlack);

  CPen* oldPen = dc.SelectObject(&gridPen);
  if (options.showGrid == 1) DrawGrid(dc, drawing);
  dc.SelectObject(&thickPen);
  if (options.showFrame == 1) DrawFrame(dc);
  if (drawing.pipeline.interpolation == InterpolationState::Sampled) DrawCurve(dc, drawing.pipeline.dataCurve);
  if (drawing.functionPresent && drawing.functionError == 0) {
    dc.SelectObject(&functionPen);
    DrawCurve(dc, drawing.functionCurve);
  }
  dc.SelectObject(&thickPen);
  if (DrawsInterpolationPolyline(drawing, options.fitModel)) DrawInterpolationPolyline(dc, drawing.pipeline.points);
  if (options.hidePoints != 1) DrawMarkers(dc, drawing.pipeline.points);
  dc.SelectObject(&tickPen);
  DrawTicks(dc, drawing, options.yAxisText, layout);
  dc.SelectObject(oldPen);
}

void DrawFunctionPlotTexts(CDC& dc, const PlotFigureTexts& texts, const PlotTextLayout& layout, PlotRedrawPart part) {
  const bool titleAndY = part != PlotRedrawPart::XAxisText;
  const bool xText = part == PlotRedrawPart::Whole || part == PlotRedrawPart::XAxisText;
  if (titleAndY) {
    DrawText(dc, PlotTextLayout::kTitleHeight, 0, PlotTextLayout::kTitleOrigin.x + 10 * LeadingBlanks(texts.title),
             PlotTextLayout::kTitleOrigin.y, texts.title);
  }
  if (xText) {
    DrawText(dc, PlotTextLayout::kAxisTextHeight, 0,
             PlotTextLayout::kXAxisTextOrigin.x + 10 * LeadingBlanks(texts.xAxis), PlotTextLayout::kXAxisTextOrigin.y,
             texts.xAxis);
  }
  if (titleAndY) {
    DrawText(dc, PlotTextLayout::kAxisTextHeight, 900, layout.YAxisTextX(),
             PlotTextLayout::kYAxisTextY - 10 * LeadingBlanks(texts.yAxis), texts.yAxis);
  }
}
