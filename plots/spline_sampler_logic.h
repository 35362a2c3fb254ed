// The ternary plot's free curves: a parametric cubic spline through the control points, one parameter unit
// per segment, with clamped ends (zero slope for an open curve; for a closed one the central difference across
// the joining point at both ends). Not the natural spline of the curve fit.
#pragma once

#include <span>

inline constexpr int kSplineMaxSegments = 49;

// Cubic coefficients of segments 1..n of one coordinate: segment k is
// v(t) = v[k] + linear[k] t + quadratic[k] t^2 + cubic[k] t^3 for t from -1 (point k - 1) to 0 (point k).
// `values` holds v[0..n]; each coefficient span holds at least n + 1 entries (index 0 is working storage).
void SolveSplineSystem(int n, float startSlope, float endSlope, std::span<const float> values,
                       std::span<float> linear, std::span<float> quadratic, std::span<float> cubic);

// Samples the curve through x[0..n], y[0..n] (n from 1 to kSplineMaxSegments) with `steps` samples per segment
// into n * steps + 1 samples. A closed curve first gets x[n], y[n] = x[0], y[0]. Sample k * steps is point k.
// Does nothing for an n or steps out of range or arrays too short.
void SampleSplineCurve(int n, int steps, bool closed, std::span<float> x, std::span<float> y,
                       std::span<float> samplesX, std::span<float> samplesY);
