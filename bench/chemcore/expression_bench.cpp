#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "chemcore/curve_sampling.h"
#include "chemcore/expression_evaluator.h"

namespace {

const char* const kTypicalExpressions[] = {
    "2+3*4",
    "2*sin(x)^2+ln(10)",
    "sqrt(x^2+1)/(1+exp(-x))",
    "8.314*298.15*ln(0.1/1e-3)/96485",
    "(asin(0.5)+deg(pi/6))*cos(x)%7",
};

void BM_EvaluateExpression(benchmark::State& state) {
  const std::string expression = kTypicalExpressions[state.range(0)];
  for (auto _ : state) {
    std::string text = expression;
    double result = 0;
    benchmark::DoNotOptimize(EvaluateExpression(0, 1, text, result, 1.25f, 0));
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(expression);
}
BENCHMARK(BM_EvaluateExpression)->DenseRange(0, 4);

void BM_SampleFunctionCurve2000(benchmark::State& state) {
  const auto curve = std::make_unique<PlotCurve>();
  std::array<float, 2> suggested{};
  for (auto _ : state) {
    std::string text = "sin(x)/x+0.1*x^2";
    double single = 0;
    benchmark::DoNotOptimize(SampleFunctionCurve(1, 1, 0, text, single, {-10, 10, -2, 12}, suggested,
                                                 {80, 380, 340, 200}, 2000, *curve));
  }
}
BENCHMARK(BM_SampleFunctionCurve2000)->Unit(benchmark::kMillisecond);

}  // namespace
