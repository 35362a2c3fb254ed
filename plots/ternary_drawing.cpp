#include "plots/ternary_drawing.h"

#include <climits>
#include <cmath>

#include "platform/gdi/gdi_constants.h"

using namespace ternary_layout;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

void Line(CDC& dc, const TernaryLine& line) {
  dc.MoveTo(DeviceUnit(line.from.x), DeviceUnit(line.from.y));
  dc.LineTo(DeviceUnit(line.to.x), DeviceUnit(line.to.y));
}

void Text(CDC& dc, const TernaryText& text) { dc.TextOut(DeviceUnit(text.at.x), DeviceUnit(text.at.y), text.text); }

// The visible segments of a curve. Most of its 49 samples per segment fall on the pixel of the one before:
// such a segment adds nothing to the previous one's round end, so it is left out.
void DrawCurve(CDC& dc, const std::vector<PlotPointF>& samples) {
  POINT last{INT_MIN, INT_MIN};
  for (const TernaryLine& segment : VisibleCurveSegments(samples, 1.0f)) {
    const POINT from{DeviceUnit(segment.from.x), DeviceUnit(segment.from.y)};
    const POINT to{DeviceUnit(segment.to.x), DeviceUnit(segment.to.y)};
    if (from.x == to.x && from.y == to.y && from.x == last.x && from.y == last.y) continue;
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
    last = to;
  }
}

void DrawMarkers(CDC& dc, const TernaryPicture& picture) {
  CPen blue(PS_SOLID, 1, kBlue);
  CPen* previous = dc.SelectObject(&blue);
  for (const TernaryPicture::Marker& box : picture.markers) dc.Rectangle(box.left, box.top, box.right, box.bottom);
  dc.SelectObject(previous);
  dc.SetTextColor(kBlue);
  WithPlotFont(dc, static_cast<int>(kSplineNumberHeight * kScale / kFontScale), 0, [&] {
    for (const TernaryText& number : picture.splineNumbers) Text(dc, number);
  });
  dc.SetTextColor(kBlack);
}

void DrawLinesAndTexts(CDC& dc, const TernaryPicture& picture) {
  {
    CPen heavy(PS_SOLID, 2, kBlack);
    CPen* previous = dc.SelectObject(&heavy);
    for (const TernaryLine& side : picture.triangle) Line(dc, side);
    for (const auto& curve : picture.curves) DrawCurve(dc, curve);
    dc.SelectObject(previous);
  }
  CPen thin(PS_SOLID, 1, kBlack);
  CPen* previous = dc.SelectObject(&thin);
  for (const TernaryLine& line : picture.grid) Line(dc, line);
  for (const TernaryLine& tick : picture.ticks) Line(dc, tick);
  dc.SelectObject(previous);
  WithPlotFont(dc, static_cast<int>(kN), 0, [&] {
    for (const TernaryText& number : picture.axisNumbers) Text(dc, number);
  });
  const int textHeight = static_cast<int>(kT);
  WithPlotFont(dc, textHeight, 0, [&] {
    for (const TernaryText& text : picture.texts)
      if (text.font == TernaryFont::CornerText) Text(dc, text);
  });
  WithPlotFont(dc, textHeight, 630, [&] { Text(dc, picture.texts[4]); });
  WithPlotFont(dc, textHeight, -630, [&] { Text(dc, picture.texts[5]); });
}

void DrawData(CDC& dc, const TernaryPicture& picture) {
  CPen thin(PS_SOLID, 1, kBlack);
  CPen* previous = dc.SelectObject(&thin);
  WithPlotFont(dc, static_cast<int>(kLabelHeight * kK), 0, [&] {
    for (std::size_t row = 0; row < picture.legendTexts.size(); ++row) {
      Text(dc, picture.legendTexts[row]);
      const TernarySymbol& box = picture.legendSymbols[row];
      PaintSymbol(dc, box.left, box.top, box.width, box.set, 1.0f, 1.0f);
    }
    for (const TernaryLine& line : picture.legendFrameHorizontal) Line(dc, line);
    for (const TernaryLine& line : picture.legendFrameVertical) Line(dc, line);
    for (const TernaryText& heading : picture.legendHeading) Text(dc, heading);
    for (const TernaryDataPoint& point : picture.points) {
      if (point.drawSymbol) PaintSymbol(dc, point.box.left, point.box.top, point.box.width, point.box.set, 1.0f, 1.0f);
      if (!point.label.text.empty()) Text(dc, point.label);
    }
  });
  WithPlotFont(dc, static_cast<int>(kBigLabelHeight * kK), 0, [&] {
    for (const TernaryText& label : picture.bigLabels) Text(dc, label);
  });
  WithPlotFont(dc, static_cast<int>(kSmallLabelHeight * kK), 0, [&] {
    for (const TernaryText& label : picture.smallLabels) Text(dc, label);
  });
  dc.SelectObject(previous);
}

}  // namespace

int DeviceUnit(float value) {
  const bool inRange = value > static_cast<float>(INT_MIN) && value < static_cast<float>(INT_MAX);
  if (!inRange) return value > 0 ? INT_MAX : INT_MIN;
  return static_cast<int>(value);
}

void PaintSymbol(CDC& dc, float left, float top, float width, int set, float step, float stepY) {
  const float right = left + width;
  const float centre = left + 0.5f * width;
  const auto row = [&](float x0, float x1, float down) {
    const int y = DeviceUnit(top + down * stepY);
    dc.MoveTo(DeviceUnit(x0), y);
    dc.LineTo(DeviceUnit(x1), y);
  };
  switch (set) {
    case 0: {
      const float m = 0.1f * width;
      for (float t = 0; t <= (width - 2 * m) * 0.25f; t += step) {
        dc.Ellipse(DeviceUnit(left + m + t), DeviceUnit(top + (m + t) * stepY), DeviceUnit(right - m - t),
                   DeviceUnit(top + (width - m - t) * stepY));
        if (t + 1 <= (width - 2 * m) * 0.5f) {
          dc.Ellipse(DeviceUnit(left + m + t + 1), DeviceUnit(top + (m + t) * stepY), DeviceUnit(right - m - t - 1),
                     DeviceUnit(top + (width - m - t) * stepY));
        }
      }
      const float m2 = 0.3f * width;
      for (float t = 0; t < width - 2 * m2; t += step) row(left + m2, right - m2, t + m2);
      break;
    }
    case 1: {
      const float m = 0.15f * width;
      for (float t = 0; t < width - 2 * m; t += step) row(left + m, right - m, t + m);
      break;
    }
    case 2: {
      float t = 0;
      for (; t <= 0.5f * width; t += step)
        if (t > 0) row(centre - t, centre + t, t);
      t -= 1.0f;
      for (float u = t; u > 0; t += step, u -= step)
        if (t > 0) row(centre - u, centre + u, t);
      break;
    }
    default: {
      const float m = 0.05f * width;
      for (float t = 0; t < width - 2 * m; t += step)
        if (t > 0) row(centre - 0.5f * t, centre + 0.5f * t, t + m);
      break;
    }
  }
}

void DrawTernaryPicture(CDC& dc, const TernaryPicture& picture) {
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kBlack);
  DrawMarkers(dc, picture);
  DrawLinesAndTexts(dc, picture);
  if (picture.showData) DrawData(dc, picture);
}
