#include "plots/ternary_printing.h"

#include <initializer_list>

#include "chemcore/language.h"
#include "framework/print_page.h"
#include "platform/gdi/gdi.h"
#include "plots/ternary_drawing.h"
#include "settings/settings.h"

using namespace ternary_layout;

namespace {

enum class Copy { Plain, Right, Left, Upper, Lower };

class PagePen {
 public:
  PagePen(CDC& dc, const TernaryPrintMetrics& metrics) : dc_(dc), m_(metrics) {}

  float X(float windowX) const { return windowX * m_.factorX; }
  float Y(float windowY) const { return windowY * m_.factorY - m_.offsetY; }

  // A line of print weight `weight` in `passes` passes of the named copies.
  void Line(const TernaryLine& line, int passes, float weight, std::initializer_list<Copy> copies) {
    for (int k = 0; k < passes; ++k) {
      const auto shift = static_cast<float>(k);
      for (Copy copy : copies) {
        float dx = 0;
        float dy = 0;
        switch (copy) {
          case Copy::Right: dx = shift - weight / 2; break;
          case Copy::Left: dx = -shift + weight / 2; break;
          case Copy::Upper: dy = -shift * m_.stepY + weight / 2; break;
          case Copy::Lower: dy = shift * m_.stepY - weight / 2; break;
          case Copy::Plain: break;
        }
        Segment(line, dx, dy);
      }
    }
  }
  // The legend frame: one copy per pass, moved across (vertical lines) or down (horizontal ones).
  void FrameLine(const TernaryLine& line, int passes, bool vertical) {
    for (int k = 0; k < passes; ++k) {
      const float shift = -static_cast<float>(k) + 0.25f;
      Segment(line, vertical ? shift : 0.0f, vertical ? 0.0f : shift);
    }
  }
  void Text(const TernaryText& text) { dc_.TextOut(DeviceUnit(X(text.at.x)), DeviceUnit(Y(text.at.y)), text.text); }
  void Symbol(const TernarySymbol& box) {
    PaintSymbol(dc_, X(box.left), Y(box.top), box.width * m_.factorX, box.set, m_.fillStep, m_.stepY);
  }

 private:
  void Segment(const TernaryLine& line, float dx, float dy) {
    dc_.MoveTo(DeviceUnit(X(line.from.x) + dx), DeviceUnit(Y(line.from.y) + dy));
    dc_.LineTo(DeviceUnit(X(line.to.x) + dx), DeviceUnit(Y(line.to.y) + dy));
  }

  CDC& dc_;
  const TernaryPrintMetrics& m_;
};

void PrintData(CDC& dc, PagePen& page, const TernaryPicture& picture, const TernaryPrintMetrics& metrics,
               const TernaryPrintFonts& fonts) {
  WithPlotFont(dc, fonts.legend, 0, [&] {
    dc.SetBkMode(TRANSPARENT);
    for (std::size_t row = 0; row < picture.legendTexts.size(); ++row) {
      page.Text(picture.legendTexts[row]);
      page.Symbol(picture.legendSymbols[row]);
    }
    const int framePasses = LinePasses(metrics, kFrameWeight, true);
    for (const TernaryLine& line : picture.legendFrameHorizontal) page.FrameLine(line, framePasses, false);
    for (const TernaryLine& line : picture.legendFrameVertical) page.FrameLine(line, framePasses, true);
    for (const TernaryText& heading : picture.legendHeading) page.Text(heading);
    for (const TernaryDataPoint& point : picture.points) {
      if (point.drawSymbol) page.Symbol(point.box);
      if (!point.label.text.empty()) page.Text(point.label);
    }
  });
  WithPlotFont(dc, fonts.bigLabel, 0, [&] {
    for (const TernaryText& label : picture.bigLabels) page.Text(label);
  });
  WithPlotFont(dc, fonts.smallLabel, 0, [&] {
    for (const TernaryText& label : picture.smallLabels) page.Text(label);
  });
}

}  // namespace

void PrintTernaryPicture(CDC& dc, const TernaryPicture& picture, const TernaryPrintMetrics& metrics) {
  PagePen page(dc, metrics);
  const TernaryPrintFonts fonts = TernaryPrintFontHeights(metrics);
  const int gridPasses = LinePasses(metrics, kGridWeight, true);
  for (const TernaryLine& side : picture.triangle)
    page.Line(side, LinePasses(metrics, kTriangleWeight, false), kTriangleWeight,
              {Copy::Right, Copy::Left, Copy::Upper, Copy::Lower});
  for (const auto& curve : picture.curves) {
    for (const TernaryLine& segment : VisibleCurveSegments(curve, 0.0f))
      page.Line(segment, LinePasses(metrics, kCurveWeight, false), kCurveWeight,
                {Copy::Right, Copy::Left, Copy::Upper, Copy::Lower});
  }
  for (const TernaryLine& line : picture.grid) page.Line(line, gridPasses, kGridWeight, {Copy::Left, Copy::Lower});
  for (const TernaryLine& tick : picture.ticks)
    page.Line(tick, gridPasses, kGridWeight, {Copy::Plain, Copy::Left, Copy::Lower});
  // The numbers keep the page's opaque background, as the original printed them.
  WithPlotFont(dc, fonts.axisNumber, 0, [&] {
    for (const TernaryText& number : picture.axisNumbers) page.Text(number);
  });
  WithPlotFont(dc, fonts.cornerText, 0, [&] {
    dc.SetBkMode(TRANSPARENT);
    for (const TernaryText& text : picture.texts)
      if (text.font == TernaryFont::CornerText) page.Text(text);
  });
  WithPlotFont(dc, fonts.sideText, 600, [&] { page.Text(picture.texts[4]); });
  WithPlotFont(dc, fonts.sideText, -600, [&] { page.Text(picture.texts[5]); });
  if (picture.showData) PrintData(dc, page, picture, metrics, fonts);
}

int PrintTernaryPlot(HWND owner) {
  return PrintOnePage(owner, [](HDC printer) {
    CDC dc;
    dc.Attach(printer);
    const TernaryPrintMetrics metrics = TernaryPrintMetricsFor(
        dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
    ParseTernaryDataSets(TernaryPlot, LanguageCode);
    PrintTernaryPicture(dc, LayoutTernaryPlot(TernaryPlot, TernaryPlotOptions, LanguageCode), metrics);
    dc.Detach();
  });
}
