// Where the ternary plot stands in the dialog's client area: plot units, the layout constants, the triangle's
// corners in pixels and the mapping of a composition to its point. The triangle is isosceles with its base as
// long as its height: left corner C, right corner B, apex A.
#pragma once

namespace ternary_layout {
inline constexpr float kScale = 0.135f;      // plot units x kScale^2 = pixels, both directions
inline constexpr float kFontScale = 0.135f;  // divisor of symbol and font sizes
inline constexpr float kCurveWeight = 0.7f;  // print line weights
inline constexpr float kTriangleWeight = 1.0f;
inline constexpr float kGridWeight = 0.3f;
inline constexpr float kFrameWeight = 0.5f;
inline constexpr float kCentreX = 11700.0f;
inline constexpr float kCentreY = 10800.0f;
inline constexpr float kHalfSize = 6800.0f;
inline constexpr int kMarkerHalfSize = 30;
inline constexpr int kSplineNumberHeight = 12;
inline constexpr int kAxisNumberHeight = 14;
inline constexpr int kLabelHeight = 110;
inline constexpr int kSmallLabelHeight = 90;
inline constexpr int kBigLabelHeight = 150;
inline constexpr float kSymbolHalfSize = 30.0f;
inline constexpr int kLegendX = 1400;
inline constexpr int kLegendY = 4000;
inline constexpr int kLegendRowStep = 800;
inline constexpr int kLegendWidth = 6800;
inline constexpr int kSideTextMax = 54;
inline constexpr int kCornerNameMax = 20;
inline constexpr int kTextHeight = 20;

inline constexpr float kS = kScale * kScale;   // pixels per plot unit (0.018225)
inline constexpr float kK = kS / kFontScale;   // 0.135
inline constexpr float kMarker = kMarkerHalfSize * kScale;  // half a control-point box in pixels (4.05)
inline constexpr float kSymbol = kSymbolHalfSize * kK;      // half a data symbol in pixels (4.05)
inline constexpr float kN = kAxisNumberHeight * (kScale / kFontScale) * (kScale / kFontScale);  // 14
inline constexpr float kT = kTextHeight * (kScale / kFontScale) * (kScale / kFontScale);        // 20
}  // namespace ternary_layout

struct PlotPointF {
  float x = 0.0f;
  float y = 0.0f;
};

struct TernaryTriangle {
  float leftX, rightX, apexX, baseY, apexY;
};
// The corners in client pixels: C (89.3025, 320.76), B (337.1625, 320.76), A (213.2325, 72.9).
TernaryTriangle TriangleCorners();

// A composition, A % at the apex and B % at the right corner, in client pixels.
PlotPointF CompositionPoint(float a, float b);

// The triangle's edges at height y.
float SideLeft(float y);
float SideRight(float y);

// A mouse position inside the triangle, no tolerance.
bool InsideTriangle(float x, float y);
// A curve sample drawn on the screen: up to a pixel beyond the right side and `baseTolerance` below the base.
bool CurveSampleInside(PlotPointF sample, float baseTolerance);
