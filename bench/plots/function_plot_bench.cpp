// The curve fit's costs: each model and the best-fit search on 200 points, the NIST Norris straight line, the
// whole data pipeline, and Calculate in the dialog from the button press to the painted plot.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/click_dialog_button.h"
#include "platform/core/api.h"
#include "plots/curve_fit_logic.h"
#include "plots/function_plot_dialog.h"
#include "plots/function_plot_first_start.h"
#include "plots/plot_pipeline_data_logic.h"
#include "plots/plot_pipeline_logic.h"
#include "settings/settings.h"

namespace {

// 200 points of a noisy rising curve with x and y above 0, so that every model applies.
PlotData TwoHundredPoints() {
  PlotData data;
  for (int i = 0; i < 200; ++i) {
    const double x = 0.5 + i * 0.05;
    data.x[i] = x;
    data.y[i] = 2 + 3 * std::log(x) + 0.3 * x + 0.05 * std::sin(7.0 * i);
  }
  data.n = 200;
  return data;
}

std::string TwoHundredPairsText() {
  const PlotData data = TwoHundredPoints();
  std::string text;
  for (int i = 0; i < data.n; ++i) text += std::to_string(data.x[i]) + " " + std::to_string(data.y[i]) + "\r\n";
  return text;
}

void FitOneModel(benchmark::State& state) {
  const PlotData data = TwoHundredPoints();
  const int code = static_cast<int>(state.range(0));
  for (auto _ : state) {
    FitStatistics statistics;
    FitCoefficients coefficients;
    benchmark::DoNotOptimize(FitModel(data.x, data.y, statistics, coefficients, data.n, code));
  }
}
BENCHMARK(FitOneModel)->DenseRange(kFitLine, kFitCubic)->Unit(benchmark::kMicrosecond);

void BestFitOverAllModels(benchmark::State& state) {
  const PlotData data = TwoHundredPoints();
  for (auto _ : state) benchmark::DoNotOptimize(BestFitModel(data));
}
BENCHMARK(BestFitOverAllModels)->Unit(benchmark::kMicrosecond);

void NorrisStraightLine(benchmark::State& state) {
  const std::vector<double> x = {0.2,   337.4, 118.2, 884.6, 10.1,  226.5, 666.3, 996.3, 448.6, 777.0, 558.2, 0.4,
                                 0.6,   775.5, 666.9, 338.0, 447.5, 11.6,  556.0, 228.1, 995.8, 887.6, 120.2, 0.3,
                                 0.3,   556.8, 339.1, 887.2, 999.0, 779.0, 11.1,  118.3, 229.2, 669.1, 448.9, 0.5};
  const std::vector<double> y = {0.1,   338.8, 118.1, 888.0, 9.2,   228.1, 668.5, 998.5, 449.1, 778.9, 559.2, 0.3,
                                 0.1,   778.1, 668.8, 339.3, 448.9, 10.8,  557.7, 228.3, 998.0, 888.8, 119.6, 0.3,
                                 0.6,   557.6, 339.3, 888.0, 998.5, 778.9, 10.2,  117.6, 228.9, 668.4, 449.2, 0.2};
  for (auto _ : state) {
    FitStatistics statistics;
    FitCoefficients coefficients;
    benchmark::DoNotOptimize(FitModel(x, y, statistics, coefficients, static_cast<int>(x.size()), kFitLine));
  }
}
BENCHMARK(NorrisStraightLine)->Unit(benchmark::kMicrosecond);

void WholePipelineBestFit(benchmark::State& state) {
  const std::string text = TwoHundredPairsText();
  auto result = std::make_unique<PlotPipelineResult>();
  for (auto _ : state) {
    *result = PlotPipelineResult{};
    PlotRange range;
    PlotPipelineInput input;
    input.dataText = text;
    input.fitModel = kFitBestFit;
    PreparePlotData(input, range, *result);
    benchmark::DoNotOptimize(result->fittedCode);
  }
}
BENCHMARK(WholePipelineBestFit)->Unit(benchmark::kMicrosecond);

// The dialog made modeless so that the benchmark thread keeps running; Calculate pressed, then painted.
void CalculateToPaintedPlot(benchmark::State& state) {
  FirstStartFlag = 0;
  PlotFitModel = kFitBestFit;
  PlotShowGrid = PlotShowFrame = 1;
  Cwm_FUNCPLOTDlg dialog("FUNCPLOT", nullptr);
  if (!dialog.Create("FUNCPLOT", nullptr)) return state.SkipWithError("FUNCPLOT not created");
  dialog.ShowWindow(SW_SHOW);
  SetDlgItemText(dialog.m_hWnd, 101, TwoHundredPairsText().c_str());
  SetDlgItemText(dialog.m_hWnd, 10403, "2+3*ln(x)");
  for (auto _ : state) {
    ClickDialogButton(dialog.m_hWnd, 10381);
    UpdateWindow(dialog.m_hWnd);
  }
  const bool fitted = !GetWindowTextString(GetDlgItem(dialog.m_hWnd, 102)).empty();
  dialog.DestroyWindow();
  if (!fitted) state.SkipWithError("no fit was drawn");
}
BENCHMARK(CalculateToPaintedPlot)->Unit(benchmark::kMillisecond);

}  // namespace
