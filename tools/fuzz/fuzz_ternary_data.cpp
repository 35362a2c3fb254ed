// Fuzzes the ternary data parser, the picture laid out from its points and the experiment record reader:
// at most 202 points, labels within the token limit, and a record that reads back as it is written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plots/ternary_experiment_logic.h"
#include "plots/ternary_picture_logic.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TernaryDataSet points = ParseTernaryDataSet(text, size % 2 == 0 ? 44 : 47);
  if (points.size() > 202) __builtin_trap();
  for (const TernaryPoint& point : points)
    if (point.label.size() > 35) __builtin_trap();

  const TernaryExperiment experiment = ParseExperimentRecord(SplitInput(text, '\n'));
  const std::vector<std::string> stored = ExperimentRecordLines(experiment);
  if (ExperimentRecordLines(ParseExperimentRecord(stored)) != stored) __builtin_trap();

  TernaryPlotState state;
  state.splines = experiment.splines;
  state.dataTexts = experiment.dataTexts;
  state.dataTexts[0] = text.substr(0, 2555);
  state.legendTexts = experiment.legendTexts;
  ParseTernaryDataSets(state, 44);
  LayoutTernaryPlot(state, {static_cast<int>(size % 4), 0, 1, 1, 1, 0, 1}, 44);
  return 0;
}
