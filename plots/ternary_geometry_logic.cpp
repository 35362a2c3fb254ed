#include "plots/ternary_geometry_logic.h"

using namespace ternary_layout;

TernaryTriangle TriangleCorners() {
  return {(kCentreX - kHalfSize) * kS, (kCentreX + kHalfSize) * kS, kCentreX * kS, (kCentreY + kHalfSize) * kS,
          (kCentreY - kHalfSize) * kS};
}

PlotPointF CompositionPoint(float a, float b) {
  const TernaryTriangle t = TriangleCorners();
  return {t.leftX + (2 * b + a) * 0.01f * kHalfSize * kS, t.baseY - 2 * a * 0.01f * kHalfSize * kS};
}

float SideLeft(float y) {
  const TernaryTriangle t = TriangleCorners();
  return t.leftX + 0.5f * (t.baseY - y);
}

float SideRight(float y) {
  const TernaryTriangle t = TriangleCorners();
  return t.rightX - 0.5f * (t.baseY - y);
}

bool InsideTriangle(float x, float y) {
  const TernaryTriangle t = TriangleCorners();
  return x >= SideLeft(y) && x <= SideRight(y) && y <= t.baseY && y >= t.apexY;
}

bool CurveSampleInside(PlotPointF sample, float baseTolerance) {
  return sample.x >= SideLeft(sample.y) && sample.x <= SideRight(sample.y) + 1 &&
         sample.y <= TriangleCorners().baseY + baseTolerance;
}
