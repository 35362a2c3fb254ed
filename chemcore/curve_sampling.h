// Sampling of f(x) into the pixel polyline of the function plot.
#pragma once

#include <array>
#include <string>

#include "chemcore/plot_types.h"

// mode 1: samples f(x) at samples + order points x = range.xMin + i * step, each with all its digits (a
// point at exactly 0 is moved to 1.175494351e-28), differentiates order times between those x, proposes a
// y range {low, high} in suggested and maps the first samples values into curve (point k at column
// frame.left + k; a curve leaving the window is drawn to its edge; other points outside are hidden).
// curve.x[1] gets samples - 1, or 0 on any failure.
// mode 0: evaluates f at range.xMin into singleValue. A negative mode only normalises text.
// Returns 0, a syntax-check code, the code of the first failing sample, 15 for a non-finite single value,
// or 99 when the curve cannot be shown (a value not finite, an empty y range, samples below 1, order
// below 0 or samples + order above 2058).
int SampleFunctionCurve(int mode, int angleMode, int order, std::string& text, double& singleValue,
                        const PlotRange& range, std::array<float, 2>& suggested, const PlotFrame& frame,
                        int samples, PlotCurve& curve);
