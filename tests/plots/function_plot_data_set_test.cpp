// The function plot's data-set records and the shipped example sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/data_folder.h"
#include "chemcore/record_files.h"
#include "plots/function_plot_data_set_logic.h"
#include "plots/function_plot_state_logic.h"
#include "plots/plot_pipeline_logic.h"
#include "tests/support/temp_dir.h"

namespace {

PlotDataSet Golden() {
  PlotDataSet set;
  set.name = "Kalibrering";
  set.title = "Test";
  set.xAxisText = "x";
  set.yAxisText = "y";
  set.rangeTexts = {"0", "10", "0", "20"};
  set.showGrid = set.showFrame = 1;
  set.derivativeMode = 0;
  set.fitModel = 4;
  set.dataText = "1 2\r\n3 4";
  set.function = "sin(x)";
  return set;
}

TEST(PlotDataSetRecord, WritesTheNineteenLines) {
  const std::vector<std::string> expected = {"Kalibrering", "", "Test", "x", "y", "0", "10", "0", "20", "0110000000",
                                             "", "4", "1 2\a3 4", "", "", "sin(x)", "", "", ""};
  EXPECT_EQ(PlotDataSetRecordLines(Golden()), expected);
}

TEST(PlotDataSetRecord, DataTextRoundTrip) {
  EXPECT_EQ(StoredPlotDataText("1 2\r\n3\t4\\5\a6\x01"), "1 2\a3\t4 5 6");
  std::vector<std::string> lines = {"\\"};
  for (const std::string& line : PlotDataSetRecordLines(Golden())) lines.push_back(line);
  const PlotDataSet loaded = PlotDataSetFromRecord(lines);
  EXPECT_EQ(loaded.dataText, "1 2\r\n3 4");
  EXPECT_EQ(loaded.rangeTexts[3], "20");
  EXPECT_TRUE(loaded.optionsPresent);
  EXPECT_EQ(loaded.showGrid, 1);
  EXPECT_EQ(loaded.hidePoints, 0);
  EXPECT_EQ(loaded.derivativeMode, 0);
  EXPECT_EQ(loaded.function, "sin(x)");

  lines[10] = "0111";
  EXPECT_FALSE(PlotDataSetFromRecord(lines).optionsPresent);
  lines[10] = "11171";
  const PlotDataSet odd = PlotDataSetFromRecord(lines);
  EXPECT_EQ(odd.derivativeMode, -1);
  EXPECT_EQ(odd.radians, 1);
}

TEST(PlotDataSetRecord, RangeFieldsReadOnlyNumbers) {
  const std::pair<const char*, float> cases[] = {{"2.5", 2.5f}, {" 12x", 12}, {"abc", 0}, {"1e999", 0},
                                                 {"nan", 0},    {"0x10", 0},  {"1e39", 0}, {"-3E2", -300}};
  for (const auto& [text, value] : cases) EXPECT_EQ(RangeFieldValue(text), value) << text;
}

TEST(PlotDataSetRecord, ShippedSetsLoadAndFit) {
  const auto dats = FindShippedDats();
  ASSERT_TRUE(dats);
  for (const int language : {44, 47}) {
    SCOPED_TRACE(language);
    RecordListEditorConfig config = PlotDataSetEditorConfig(language);
    const RecordListEditor editor(config, dats->parent_path());
    StringListModel names;
    editor.Load(names);
    ASSERT_GE(names.Count(), 4);
    for (const std::string& name : names.Entries()) {
      SCOPED_TRACE(name);
      const auto record = editor.FindRecord(name, 17);
      ASSERT_TRUE(record);
      const PlotDataSet set = PlotDataSetFromRecord(*record);
      EXPECT_LE(set.dataText.size(), 7675u);
      PlotRange range{RangeFieldValue(set.rangeTexts[0]), RangeFieldValue(set.rangeTexts[1]),
                      RangeFieldValue(set.rangeTexts[2]), RangeFieldValue(set.rangeTexts[3])};
      auto result = std::make_unique<PlotPipelineResult>();
      PlotPipelineInput input;
      input.dataText = set.dataText;
      input.fitModel = set.fitModel;
      input.rangeState = kRangeKeep;
      PreparePlotData(input, range, *result);
      EXPECT_GE(result->points.Count(), 5);
      if (set.fitModel < 1000) {
        EXPECT_EQ(result->fittedCode, set.fitModel);
      }
      EXPECT_GT(result->dataCurve.x[1], 100);
      for (int i = 0; i < result->points.Count(); ++i) {
        const float x = result->points.x[i], y = result->points.y[i];
        EXPECT_TRUE(x >= 80 && x <= 420 && y >= 180 && y <= 380) << "point " << i << " outside the frame";
      }
    }
  }
}

}  // namespace
