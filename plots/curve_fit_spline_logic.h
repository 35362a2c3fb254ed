// The natural cubic spline through the function plot's points, one cubic per interval.
#pragma once

#include <span>

// On interval i the curve is a + b u + c u^2 + d u^3 with u = X - x[i].
struct SplineSegment {
  double a = 0, b = 0, c = 0, d = 0;
};

// The spline through the n points (x strictly increasing, n >= 2) with zero second derivatives at both ends,
// into segments[0..n-2]. Two points give the straight line between them. False when the x are not strictly
// increasing or there are fewer than two points.
bool SolveNaturalSpline(std::span<const double> x, std::span<const double> y, std::span<SplineSegment> segments,
                        int n);
