// The function plot's data pipeline: the (X Y) text and the options into everything the plot shows about
// the data (points, fit or interpolation curve, ticks, labels and result texts), in screen pixels.
#pragma once

#include <string_view>

#include "chemcore/plot_types.h"
#include "plots/curve_fit_logic.h"
#include "plots/plot_pipeline_axes_logic.h"
#include "plots/plot_pipeline_records.h"

// The plot rectangle of the screen: x 80..420, y 180..380.
inline constexpr PlotFrame kFunctionPlotFrame{80, 380, 340, 200};

struct PlotPipelineInput {
  std::string_view dataText;
  std::string_view manipulation;  // f(x,y), applied to y when it holds a letter or digit
  int fitModel = kFitNone;        // a model code, 1 best fit, or 1001/1002 interpolation
  int derivativeMode = 0;         // 0 y, 1 y', 2 y''
  int radians = 0;                // angles of the manipulation
  int rangeState = kRangeAutoscale;
  bool rangeAsStored = false;  // a kept window of a stored data set, drawn as it is
  PlotFrame frame = kFunctionPlotFrame;
};

// The best model among 4..11 by the smallest SSE (the earlier code wins a tie; an SSE the rounding of the readings
// can leave counts as 0), 0 when none fits.
int BestFitModel(const PlotData& data);

// Fills `result`, which must be fresh. A data text that does not read as numbers counts as one without a pair.
// The window drawn is written back into `range`: in autoscale with its margins, kept as it was widened.
void PreparePlotData(const PlotPipelineInput& input, PlotRange& range, PlotPipelineResult& result);
