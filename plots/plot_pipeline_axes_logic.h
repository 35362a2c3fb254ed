// The function plot's window in data units and the ticks and labels of its two axes.
#pragma once

#include <string>

#include "chemcore/plot_types.h"
#include "plots/plot_pipeline_data_logic.h"
#include "plots/plot_pipeline_records.h"

// The window a drawing uses, in double so that narrow windows far from 0 keep their width.
struct WorkingRange {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  double Dx() const { return xMax - xMin; }
  double Dy() const { return yMax - yMin; }
};

inline constexpr int kRangeAutoscale = 0;
inline constexpr int kRangeKeep = 1;

// Starts from `range` when rangeState is kRangeKeep, else from the data (-1..6 with no point); widens
// empty and hair-thin spans; adds margins of 1/8 (and 9/64 on the high side) and writes them back into
// `range` in autoscale with points, otherwise only a 0.0001 hair for the drawing. A kept window is written
// back as widened (without the hair), so that the fields show the window drawn. A window written back is first
// rounded to the six digits its fields show, and drawn so. A kept window `asStored` (a stored data set's) is
// drawn as it is, unless it has no width.
WorkingRange ScalePlotRange(const PlotData& data, int rangeState, PlotRange& range, bool asStored = false);

// The tick step of a span: 0.2, 0.25, 0.5 or 1 times a power of ten (7 -> 1, 250 -> 25, 0.03 -> 0.02).
double TickStep(double span);

// Ticks of one axis from min to max on the frame edge, with their labels: at most 49, slots 2..50.
AxisTicks XAxisTicks(const WorkingRange& range, const PlotFrame& frame);
AxisTicks YAxisTicks(const WorkingRange& range, const PlotFrame& frame);

// "0" for a value within step/100 of 0, else "%G" with the exponent's leading zeros dropped (1.5E+6), with more
// than six digits where ticks one step apart need them to differ (2460100.45).
std::string TickLabel(double value, double step);

// How many significant digits "%G" gives `value` so that its digit at 10^finestExponent shows: six at the
// least, seventeen at the most.
int DigitsDownTo(double value, double finestExponent);
