// A full drawing of the function plot, computed without a window: the window swapped into order, f(x)
// sampled (and the window scaled from it when it is plotted alone), the data pipeline run.
#pragma once

#include <array>
#include <string>

#include "plots/function_plot_state_logic.h"

inline constexpr std::size_t kPlotDataFieldLimit = 7675;
inline constexpr std::size_t kPlotFunctionLimit = 99;
inline constexpr std::size_t kPlotManipulationLimit = 251;
inline constexpr std::size_t kPlotFigureTextLimit = 251;
inline constexpr int kPlotSampleColumns = 340;

struct FunctionPlotInput {
  std::string dataText;      // the "(X Y)" field
  std::string function;      // f(x)
  std::string manipulation;  // f(x,y)
  int fitModel = 2;
  int derivativeMode = 0;
  int radians = 0;
};

// True for the range fields (X-min, X-max, Y-min, Y-max) whose text must show the window anew.
using RangeFieldsToWrite = std::array<bool, 4>;

// Updates state.plotRange, state.plotRangeState and state.drawing. The window's fields are all rewritten when
// the plot has a body; otherwise only those of a swapped axis.
RangeFieldsToWrite ComputeFunctionPlot(const FunctionPlotInput& input, FunctionPlotState& state);
