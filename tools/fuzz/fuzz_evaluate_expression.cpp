// Fuzzes the expression evaluator and the curve sampler with arbitrary texts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "chemcore/curve_sampling.h"
#include "chemcore/expression_error_words.h"
#include "chemcore/expression_evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t options = data[0];
  const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  const int varMode = (options & 3) - 1;  // -1, 0, 1, 2
  const int angleMode = (options >> 2) & 1;

  std::string text = input;
  double result = 0;
  const int code = EvaluateExpression(varMode, angleMode, text, result, 1.5f, -2.25f);
  GetEvaluatorErrorText(code, 47);

  static const auto curve = std::make_unique<PlotCurve>();
  std::string curveText = input;
  std::array<float, 2> suggested{};
  const int order = (options >> 3) & 3;
  const int samples = 1 + ((options >> 5) & 7) * 8;
  const PlotRange range{-2, 3, -1, (options & 0x80) ? 1.0f : -1.0f};
  SampleFunctionCurve(1, angleMode, order, curveText, result, range, suggested, {80, 380, 340, 200}, samples,
                      *curve);
  return 0;
}
