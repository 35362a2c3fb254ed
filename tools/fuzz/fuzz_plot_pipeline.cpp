// Fuzzes the function plot's data pipeline: any (X Y) text, rewrite, model and window must end with finite
// texts, points and curve points inside their records, and never hang.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "plots/plot_pipeline_logic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  static constexpr int kModels[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 1001, 1002};
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  const std::size_t split = text.find('|');
  PlotPipelineInput input;
  input.dataText = std::string_view(text).substr(0, split);
  if (split != std::string::npos) input.manipulation = std::string_view(text).substr(split + 1);
  input.fitModel = kModels[data[0] % std::size(kModels)];
  input.derivativeMode = data[1] % 3;
  input.rangeState = data[2] % 3;
  PlotRange range{static_cast<float>(data[1]) - 100, static_cast<float>(data[2]), -1, 1};
  auto result = std::make_unique<PlotPipelineResult>();
  PreparePlotData(input, range, *result);
  const PlotPipelineResult& r = *result;
  if (!std::isfinite(range.xMin) || !std::isfinite(range.xMax) || !std::isfinite(range.yMin) ||
      !std::isfinite(range.yMax))
    __builtin_trap();
  if (r.points.lastIndex < 0 || r.points.lastIndex > kPlotPointsCapacity - 1) __builtin_trap();
  const int last = static_cast<int>(r.dataCurve.x[1]);
  if (last < 0 || last >= kPlotCurveMaxPoints) __builtin_trap();
  for (const std::string* t : {&r.equation, &r.r2, &r.sse}) {
    if (t->find("nan") != std::string::npos || t->find("inf") != std::string::npos) __builtin_trap();
  }
  return 0;
}
