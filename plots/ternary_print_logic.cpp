#include "plots/ternary_print_logic.h"

#include <algorithm>

#include "plots/ternary_geometry_logic.h"

using namespace ternary_layout;

namespace {

constexpr float kAspect = 0.88f;

}  // namespace

TernaryPrintMetrics TernaryPrintMetricsFor(int horizontalPixels, int dotsPerInchX, int dotsPerInchY) {
  const auto dpiX = static_cast<float>(dotsPerInchX > 0 ? dotsPerInchX : 300);
  const auto dpiY = static_cast<float>(dotsPerInchY > 0 ? dotsPerInchY : 300);
  TernaryPrintMetrics m{};
  m.factorX = static_cast<float>(std::max(1, horizontalPixels / 480));
  m.factorY = m.factorX * dpiY / dpiX * kAspect;
  m.stepY = m.factorY / (m.factorX * kAspect);
  m.fillStep = (dpiX / (dpiY * kAspect)) * (60.0f / (dpiY * kAspect));
  m.offsetY = (TriangleCorners().leftX - 2.5f * kT) * m.factorY;
  m.boost = static_cast<int>(static_cast<double>(m.factorX) * 0.3f) == 0 ? 1.0f : 0.0f;
  return m;
}

// In double, as the weights were multiplied: 10 x 0.7f is 6.9999999, one pass less than in float.
int LinePasses(const TernaryPrintMetrics& metrics, float weight, bool boosted) {
  return static_cast<int>(static_cast<double>(metrics.factorX) * weight + (boosted ? metrics.boost : 0.0f));
}

TernaryPrintFonts TernaryPrintFontHeights(const TernaryPrintMetrics& m) {
  const auto height = [](float value) { return static_cast<int>(value); };
  return {height(kN * m.factorY),
          height(kT * m.factorY / kAspect),
          height(kT * m.factorY),
          height(kLabelHeight * kK * m.factorY),
          height(kBigLabelHeight * kK * m.factorY),
          height(kSmallLabelHeight * kK * m.factorY)};
}
