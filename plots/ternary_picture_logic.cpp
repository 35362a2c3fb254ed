#include "plots/ternary_picture_logic.h"

#include <array>
#include <cmath>

#include "base/numbers.h"
#include "chemcore/text_words.h"
#include "plots/spline_sampler_logic.h"

using namespace ternary_layout;

namespace {

constexpr int kStepsPerSegment = 49;


void AddMarkers(const TernaryPlotState& state, TernaryPicture& picture) {
  for (int s = 0; s < kTernarySplines; ++s) {
    const TernarySpline& spline = state.splines[static_cast<std::size_t>(s)];
    for (int p = 0; p < spline.count; ++p) {
      const float x = static_cast<float>(spline.x[static_cast<std::size_t>(p)]) * kS;
      const float y = static_cast<float>(spline.y[static_cast<std::size_t>(p)]) * kS;
      picture.markers.push_back({static_cast<int>(x - kMarker), static_cast<int>(y - kMarker),
                                 static_cast<int>(x + kMarker), static_cast<int>(y + kMarker)});
    }
  }
  for (int s = 0; s < kTernarySplines; ++s) {
    const TernarySpline& spline = state.splines[static_cast<std::size_t>(s)];
    if (spline.count < 1) continue;
    const float x = std::trunc(static_cast<float>(spline.x[0]) * kS + kMarker) + kMarker;
    const float y = std::trunc(static_cast<float>(spline.y[0]) * kS) - 0.5f * kSplineNumberHeight * kScale / kFontScale;
    picture.splineNumbers.push_back({{x, y}, std::to_string(s + 1), TernaryFont::SplineNumber});
  }
}

std::vector<PlotPointF> SampleCurve(const TernarySpline& spline) {
  const int n = spline.count - 1 + (spline.closed == 1 ? 1 : 0);
  std::array<float, kSplineMaxPoints + 1> x{};
  std::array<float, kSplineMaxPoints + 1> y{};
  for (int p = 0; p < spline.count; ++p) {
    x[static_cast<std::size_t>(p)] = static_cast<float>(spline.x[static_cast<std::size_t>(p)]);
    y[static_cast<std::size_t>(p)] = static_cast<float>(spline.y[static_cast<std::size_t>(p)]);
  }
  const auto samples = static_cast<std::size_t>(n * kStepsPerSegment + 1);
  std::vector<float> sx(samples), sy(samples);
  SampleSplineCurve(n, kStepsPerSegment, spline.closed == 1, x, y, sx, sy);
  std::vector<PlotPointF> curve(samples);
  for (std::size_t k = 0; k < samples; ++k) curve[k] = {sx[k] * kS, sy[k] * kS};
  return curve;
}

void AddGridAndTicks(const TernaryPlotOptionValues& options, TernaryPicture& picture) {
  const TernaryTriangle t = TriangleCorners();
  const float u = kHalfSize * kS;
  const bool grid = options.GridMode == 1 || options.GridMode == 2;
  const bool ticks = options.GridMode == 2 || options.GridMode == 3;
  for (int i = 1; i <= 9; ++i) {
    const float q = static_cast<float>(i) * 0.1f * u;
    const PlotPointF right{t.apexX + q, t.apexY + 2 * q};
    const PlotPointF base{t.leftX + 2 * q, t.baseY};
    const PlotPointF left{t.leftX + q, t.baseY - 2 * q};
    if (grid) {
      picture.grid.push_back({{t.apexX - q, t.apexY + 2 * q}, right});
      picture.grid.push_back({base, right});
      picture.grid.push_back({base, left});
    }
    if (ticks) {
      picture.ticks.push_back({right, {right.x + 0.05f * u, right.y}});
      picture.ticks.push_back({{base.x - 0.022f * u, t.baseY + 0.05f * u}, base});
      picture.ticks.push_back({left, {left.x - 0.03f * u, left.y - 0.06f * u}});
    }
  }
}

void AddAxisNumbers(const TernaryPlotOptionValues& options, TernaryPicture& picture) {
  if (options.ShowNumbers != 1) return;
  const TernaryTriangle t = TriangleCorners();
  const double factor = options.PercentNumbers == 0 ? 0.01 : 1.0;
  const float shift = options.PercentNumbers == 0 ? 1.2f : 1.0f;
  for (int i = 1; i <= 9; ++i) {
    const float q = static_cast<float>(i) * 0.1f * kHalfSize * kS;
    const std::string falling = FormatG((100 - 10 * i) * factor);
    picture.axisNumbers.push_back(
        {{t.apexX + q + 0.5f * kN, t.apexY + 2 * q - 0.5f * kN}, falling, TernaryFont::AxisNumber});
    picture.axisNumbers.push_back(
        {{t.leftX + 2 * q - 0.6f * kN, t.baseY + 0.5f * kN}, FormatG(10 * i * factor), TernaryFont::AxisNumber});
    picture.axisNumbers.push_back(
        {{t.leftX + q - 1.35f * kN * shift, t.baseY - 2 * q - 0.5f * kN}, falling, TernaryFont::AxisNumber});
  }
}

// The corner positions keep the original's use of the base's y as the right name's x and of the left
// corner's x as the apex name's y.
void AddTexts(const TernaryPlotState& state, TernaryPicture& picture) {
  const TernaryTriangle t = TriangleCorners();
  picture.texts = {
      {{t.leftX - 0.3f * kT, t.baseY + 1.14f * kT}, SideTextShown(state.sideTexts[1]), TernaryFont::CornerText},
      {{t.leftX - 4.3f * kT, t.baseY - 0.5f * kT}, CornerNameShown(state.cornerNames[2]), TernaryFont::CornerText},
      {{t.baseY + kT, t.baseY - 0.5f * kT}, CornerNameShown(state.cornerNames[1]), TernaryFont::CornerText},
      {{t.apexX - 2.4f * kT, t.leftX - 1.95f * kT}, CornerNameShown(state.cornerNames[0]), TernaryFont::CornerText},
      {{t.leftX - kT - 1.65f * kN, t.baseY - kN}, SideTextShown(state.sideTexts[2]), TernaryFont::LeftSideText},
      {{t.apexX + 2 * kN + kT, t.apexY}, SideTextShown(state.sideTexts[0]), TernaryFont::RightSideText},
  };
}

void AddLegend(const TernaryPlotState& state, int languageCode, TernaryPicture& picture) {
  int row = 0;
  const float left = kLegendX * kS - 4 * kSymbol;
  const float width = 2 * kSymbol;
  for (int set = 0; set < kTernaryDataSets; ++set) {
    const std::string& legend = state.legendTexts[static_cast<std::size_t>(set)];
    if (CountPrintableExcept(legend, " ") == 0) continue;
    const float rowY = static_cast<float>(kLegendRowStep * row + kLegendY) * kS;
    picture.legendTexts.push_back({{kLegendX * kS, rowY}, legend, TernaryFont::Legend});
    picture.legendSymbols.push_back({left, rowY + kSymbol, width, set});
    ++row;
  }
  if (row == 0) return;
  const float x0 = left - 0.5f * width;
  const float x1 = x0 + kLegendWidth * kS;
  const float top = (kLegendY - kLegendRowStep) * kS;
  const float bottom = static_cast<float>(kLegendRowStep * row + kLegendY) * kS;
  for (float y : {top, kLegendY * kS, bottom}) picture.legendFrameHorizontal.push_back({{x0, y}, {x1, y}});
  for (float x : {x0, x1}) picture.legendFrameVertical.push_back({{x, top}, {x, bottom}});
  if (languageCode == 44) {
    picture.legendHeading.push_back({{(0.18f * kLegendWidth + kLegendX) * kS, top}, "Legend", TernaryFont::Legend});
  } else {
    picture.legendHeading.push_back(
        {{(kLegendX - 0.03f * kLegendWidth) * kS, top}, "Symbolforklaring", TernaryFont::Legend});
  }
}

TernarySymbol SymbolAt(const TernaryPoint& point, int set) {
  const PlotPointF centre = CompositionPoint(point.a, point.b);
  return {centre.x - kSymbol, centre.y - kSymbol, 2 * kSymbol, set};
}

// A label beside its symbol box, vertically centred for a font of `height` (in layout units).
TernaryText LabelBeside(const TernarySymbol& box, std::string text, int height, TernaryFont font) {
  const float right = box.left + box.width;
  const float bottom = box.top + box.width;
  return {{right + 0.5f * kSymbolHalfSize * kK, bottom - kSymbol - 0.5f * static_cast<float>(height) * kK},
          std::move(text), font};
}

void AddPoints(const TernaryPlotState& state, const TernaryPlotOptionValues& options, TernaryPicture& picture) {
  const bool symbols = options.ShowSymbols == 1;
  const bool labels = options.ShowLabels == 1;
  for (int set = 0; set < kTernaryDataSets; ++set) {
    for (const TernaryPoint& point : state.sets[static_cast<std::size_t>(set)]) {
      if (point.b < 0 || point.b > 100 || point.a < 0 || point.a > 100 ||
          std::fabs(point.a) + std::fabs(point.b) > 100)
        continue;
      const TernarySymbol box = SymbolAt(point, set);
      const LabelTags tags = TagsOf(point.label);
      const bool labelled = labels && !tags.hideText && !tags.big && !tags.small;
      TernaryDataPoint drawn{symbols && !tags.hideSymbol, box,
                             LabelBeside(box, labelled ? StripLabelTags(point.label, true, true, false) : "",
                                         kLabelHeight, TernaryFont::Legend)};
      picture.points.push_back(std::move(drawn));
    }
  }
  if (!labels) return;
  for (int set = 0; set < kTernaryDataSets; ++set) {
    for (const TernaryPoint& point : state.sets[static_cast<std::size_t>(set)]) {
      const LabelTags tags = TagsOf(point.label);
      if (tags.hideText || tags.big == tags.small) continue;
      const std::string text = StripLabelTags(point.label, true, false, true);
      const TernarySymbol box = SymbolAt(point, set);
      if (tags.big) {
        picture.bigLabels.push_back(LabelBeside(box, text, kBigLabelHeight, TernaryFont::BigLabel));
      } else {
        picture.smallLabels.push_back(LabelBeside(box, text, kSmallLabelHeight, TernaryFont::SmallLabel));
      }
    }
  }
}

}  // namespace

std::string CornerNameShown(const std::string& name) { return name.substr(0, kCornerNameMax); }
std::string SideTextShown(const std::string& text) { return text.substr(0, kSideTextMax); }

std::vector<TernaryLine> VisibleCurveSegments(const std::vector<PlotPointF>& samples, float baseTolerance) {
  std::vector<TernaryLine> segments;
  for (std::size_t k = 1; k < samples.size(); ++k) {
    if (CurveSampleInside(samples[k - 1], baseTolerance) && CurveSampleInside(samples[k], baseTolerance))
      segments.push_back({samples[k - 1], samples[k]});
  }
  return segments;
}

TernaryPicture LayoutTernaryPlot(const TernaryPlotState& state, const TernaryPlotOptionValues& options,
                                 int languageCode) {
  TernaryPicture picture;
  AddMarkers(state, picture);
  const TernaryTriangle t = TriangleCorners();
  picture.triangle = {{{t.leftX, t.baseY}, {t.rightX, t.baseY}},
                      {{t.rightX, t.baseY}, {t.apexX, t.apexY}},
                      {{t.leftX, t.baseY}, {t.apexX, t.apexY}}};
  for (const TernarySpline& spline : state.splines)
    if (spline.count >= 2) picture.curves.push_back(SampleCurve(spline));
  AddGridAndTicks(options, picture);
  AddAxisNumbers(options, picture);
  AddTexts(state, picture);
  picture.showData = options.ShowSymbols == 1 || options.ShowLabels == 1;
  if (picture.showData) {
    AddLegend(state, languageCode, picture);
    AddPoints(state, options, picture);
  }
  return picture;
}
