// The shipped example experiments: each language's file loads through the program's reader, and its records
// stay within what the plot holds (points inside the triangle, splines of at most 49 points, data texts
// within the field's limit, lines within the reader's buffer).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "plots/ternary_experiment_logic.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(TernaryShipped, ExampleExperimentsLoadAndFit) {
  for (int language : {44, 47}) {
    SCOPED_TRACE(language);
    const TernaryExperimentFile file(language, SourceDir());
    std::ifstream raw(file.FilePath(), std::ios::binary);
    ASSERT_TRUE(raw) << file.FilePath();
    for (std::string line; std::getline(raw, line);) EXPECT_LE(line.size(), 7674u);
    const std::vector<std::string> names = file.Names();
    ASSERT_GE(names.size(), 1u);
    for (const std::string& name : names) {
      const auto experiment = file.Find(name);
      ASSERT_TRUE(experiment) << name;
      EXPECT_EQ(ExperimentRecordLines(*experiment), ExperimentRecordLines(ParseExperimentRecord(
                                                         ExperimentRecordLines(*experiment))));
      int sets = 0;
      for (const std::string& data : experiment->dataTexts) {
        EXPECT_LE(data.size(), kTernaryDataTextMax);
        const TernaryDataSet points = ParseTernaryDataSet(data, language);
        sets += points.empty() ? 0 : 1;
        for (const TernaryPoint& p : points) {
          EXPECT_LE(p.a + p.b, 100.0f);
          EXPECT_GE(std::min(p.a, p.b), 0.0f);
          EXPECT_NE(p.label.substr(0, 4), "Max.");
        }
      }
      EXPECT_EQ(sets, 2);
      bool closed = false;
      for (const TernarySpline& spline : experiment->splines) {
        EXPECT_LE(spline.count, 49);
        closed = closed || (spline.closed == 1 && spline.count >= 3);
      }
      EXPECT_TRUE(closed);
    }
  }
}

}  // namespace
