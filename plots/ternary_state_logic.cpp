#include "plots/ternary_state_logic.h"

#include <algorithm>
#include <cmath>

#include "plots/ternary_geometry_logic.h"

using namespace ternary_layout;

TernaryPlotState TernaryPlot;

void ParseTernaryDataSets(TernaryPlotState& state, int languageCode) {
  for (int set = 0; set < kTernaryDataSets; ++set)
    state.sets[static_cast<std::size_t>(set)] = ParseTernaryDataSet(state.dataTexts[static_cast<std::size_t>(set)],
                                                                    languageCode);
}

int ValidDataSet(int stored) { return stored >= 0 && stored < kTernaryDataSets ? stored : 0; }

std::optional<SplinePointRef> HitSplinePoint(const TernaryPlotState& state, float x, float y) {
  for (int s = 0; s < kTernarySplines; ++s) {
    const TernarySpline& spline = state.splines[static_cast<std::size_t>(s)];
    for (int p = 0; p < spline.count; ++p) {
      const float px = static_cast<float>(spline.x[static_cast<std::size_t>(p)]) * kS;
      const float py = static_cast<float>(spline.y[static_cast<std::size_t>(p)]) * kS;
      if (px - kMarker <= x && x <= px + kMarker && py - kMarker <= y && y <= py + kMarker) return SplinePointRef{s, p};
    }
  }
  return std::nullopt;
}

int PixelToPlotUnits(float pixels) { return static_cast<int>(std::trunc(pixels / kS)); }

bool AddSplinePoint(TernarySpline& spline, int x, int y) {
  if (spline.count >= kSplineMaxPoints) return false;
  spline.x[static_cast<std::size_t>(spline.count)] = x;
  spline.y[static_cast<std::size_t>(spline.count)] = y;
  ++spline.count;
  return true;
}

void DeleteSplinePoint(TernarySpline& spline, int point) {
  if (point < 0 || point >= spline.count) return;
  std::copy(spline.x.begin() + point + 1, spline.x.begin() + spline.count, spline.x.begin() + point);
  std::copy(spline.y.begin() + point + 1, spline.y.begin() + spline.count, spline.y.begin() + point);
  --spline.count;
}
