// The function plot's data curve in pixels: the fitted model sampled per pixel column, or the polyline or
// natural spline through the points sampled finely, clamped onto the frame with gaps where it runs outside.
#pragma once

#include "chemcore/plot_types.h"
#include "plots/curve_fit_logic.h"
#include "plots/plot_pipeline_axes_logic.h"
#include "plots/plot_pipeline_data_logic.h"
#include "plots/plot_pipeline_records.h"

// Appends the value y at column offset `column` of the frame: on the frame bottom when at or below ymin, on
// its top when at or above ymax (or not a number). The index advances only right of the frame's left edge.
void AddCurvePoint(int& index, double column, double y, const PlotFrame& frame, const WorkingRange& range,
                   PlotCurve& curve);

// Appends a point that breaks the polyline.
void AddCurveGap(int& index, PlotCurve& curve);

// Turns each point that lies with its successor on the frame's bottom (or top) edge into a gap.
void MarkEdgeGaps(PlotCurve& curve, const PlotFrame& frame);

// The model `code` with `coefficients` at every pixel column of the frame, poles broken by gaps.
void SampleFitCurve(int code, const FitCoefficients& coefficients, const WorkingRange& range, const PlotFrame& frame,
                    PlotCurve& curve);

// Interpolation codes 1001 (polyline) and 1002 (natural spline) over the n >= 2 sorted points. `kept` is
// the plot range after scaling (the one the fields show). Returns the polyline's decision; samples into
// `curve` when the polyline is sampled and for the spline (not when two x are equal).
InterpolationState InterpolatePlotData(int code, const PlotData& data, const PlotRange& kept,
                                       const WorkingRange& range, const PlotFrame& frame, PlotCurve& curve);
