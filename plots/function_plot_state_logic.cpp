/*
 * Holds the single program-wide function plot state and converts the range fields between text and
 * number, marking a window typed into the fields as edited.
 */
#include "plots/function_plot_state_logic.h"

#include <cfloat>
#include <cmath>

#include "base/numbers.h"
#include "plots/plot_pipeline_axes_logic.h"

FunctionPlotState FunctionPlot;

double RangeFieldValue(std::string_view text) {
  if (ExponentRunsIntoPoint(text)) return 0;  // no number
  const double value = AtoF(text);
  // Infinite, NaN or beyond-float values read as 0.
  if (!std::isfinite(value) || std::abs(value) > FLT_MAX) return 0;
  return value;
}

std::string RangeFieldText(double value) { return FormatG(value); }

std::string RangeFieldText(double value, double span) {
  if (value == 0 || !(span > 0) || !std::isfinite(value) || !std::isfinite(span)) return FormatG(value);
  // Example: 2460100.45 in a 0.4 span gives floor(log10 0.4) - 5 = -6, so 6 + 6 + 1 = 13 digits,
  // and "%.13G" keeps 2460100.45.
  return FormatPrintf("%.*G", DigitsDownTo(value, std::floor(std::log10(span)) - 5), value);  // six of the span
}

void CheckRangeFields(const std::array<std::string, 4>& fields, FunctionPlotState& state) {
  PlotRange& r = state.plotRange;
  r = {RangeFieldValue(fields[0]), RangeFieldValue(fields[1]), RangeFieldValue(fields[2]),
       RangeFieldValue(fields[3])};
  const PlotRange& d = state.drawnPlotRange;
  if (r.xMin != d.xMin || r.xMax != d.xMax || r.yMin != d.yMin || r.yMax != d.yMax) {
    state.plotRangeState = kPlotRangeEdited;
  }
  // An earlier edit still clears rangeAsStored, even when the fields now match the drawn window.
  if (state.plotRangeState == kPlotRangeEdited) state.rangeAsStored = false;
}
