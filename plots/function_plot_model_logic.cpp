#include "plots/function_plot_model_logic.h"

#include <algorithm>
#include <cfloat>
#include <utility>

#include "chemcore/curve_sampling.h"
#include "plots/plot_pipeline_data_logic.h"
#include "plots/plot_pipeline_logic.h"

namespace {

constexpr double kFunctionOnlyMargin = 0.025;

float ClampToFloat(double value) { return static_cast<float>(std::clamp(value, -double{FLT_MAX}, double{FLT_MAX})); }

int SampleFunction(const FunctionPlotInput& input, const PlotRange& range, std::array<float, 2>& suggested,
                   PlotCurve& curve) {
  std::string text = input.function.substr(0, kPlotFunctionLimit);
  double single = 0;
  ResetPlotCurve(curve);
  return SampleFunctionCurve(1, input.radians, input.derivativeMode, text, single, range, suggested,
                             kFunctionPlotFrame, kPlotSampleColumns, curve);
}

// True when the text holds a printable ASCII character other than the blank (codes 33 to 126).
bool HasPrintableAsciiCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 33 && c <= 126; });
}

}  // namespace

RangeFieldsToWrite ComputeFunctionPlot(const FunctionPlotInput& input, FunctionPlotState& state) {
  RangeFieldsToWrite write{};
  PlotRange& range = state.plotRange;
  if (range.xMin > range.xMax) {
    std::swap(range.xMin, range.xMax);
    write[0] = write[1] = true;
  }
  if (range.yMin > range.yMax) {
    std::swap(range.yMin, range.yMax);
    write[2] = write[3] = true;
  }
  // An axis without width (fields that were no number read as 0) draws on the automatic range, which the
  // fields then show.
  if (range.xMin == range.xMax || range.yMin == range.yMax) state.plotRangeState = kPlotRangeAutoscale;
  if (state.plotRangeState != kPlotRangeKeep) state.rangeAsStored = false;

  FunctionPlotDrawing& drawing = state.drawing;
  drawing = FunctionPlotDrawing{};
  const std::string data = input.dataText.substr(0, kPlotDataFieldLimit);
  const std::string manipulation = input.manipulation.substr(0, kPlotManipulationLimit);
  drawing.functionPresent = HasPrintableAsciiCharacter(input.function.substr(0, kPlotFunctionLimit));
  drawing.manipulationPresent = HasPrintableAsciiCharacter(manipulation);
  drawing.functionError = 1;

  std::array<float, 2> suggested{};
  if (drawing.functionPresent && !PlotDataTextHasDigit(data) && state.plotRangeState == kPlotRangeAutoscale) {
    // f(x) alone: -10..10 unless a width is given, the height from its values with 2.5 % to spare.
    if (range.xMin == range.xMax) {
      range.xMin = -10;
      range.xMax = 10;
    }
    range.yMin = range.yMax = 0;
    SampleFunction(input, range, suggested, drawing.functionCurve);
    const double spare = (static_cast<double>(suggested[1]) - suggested[0]) * kFunctionOnlyMargin;
    range.yMin = ClampToFloat(suggested[0] - spare);
    range.yMax = ClampToFloat(suggested[1] + spare);
    state.plotRangeState = kPlotRangeKeep;
  }

  PlotPipelineInput pipeline;
  pipeline.dataText = data;
  pipeline.manipulation = manipulation;
  pipeline.fitModel = input.fitModel;
  pipeline.derivativeMode = input.derivativeMode;
  pipeline.radians = input.radians;
  pipeline.rangeState = state.plotRangeState;
  pipeline.rangeAsStored = state.rangeAsStored;
  PreparePlotData(pipeline, range, drawing.pipeline);
  // On the range drawn, which the data may have set.
  if (drawing.functionPresent) drawing.functionError = SampleFunction(input, range, suggested, drawing.functionCurve);

  drawing.tooManyPairs = drawing.pipeline.points.lastIndex > kPlotPointsStored;
  drawing.tooManyCharacters = input.dataText.size() > kPlotDataFieldLimit - 1;
  if (drawing.HasBody()) write = {true, true, true, true};
  return write;
}
