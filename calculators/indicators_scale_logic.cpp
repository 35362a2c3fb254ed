/*
 * Scales a pH's bitmap column to the stretched picture: pH 7, column 210, left 0, width 840 gives
 * 421.
 */
#include "calculators/indicators_scale_logic.h"

namespace {

constexpr int kPixelsPerPh = 30;
constexpr int kLastPh = 14;

}  // namespace

double PhTickCentre(int pH, int left, int width) {
  // 14 * 30 would be column 420, past the bitmap, so pH 14 is clamped to column 419.
  const int column = pH >= kLastPh ? kChartBitmapWidth - 1 : pH * kPixelsPerPh;
  return left + (column + 0.5) * width / kChartBitmapWidth;
}
