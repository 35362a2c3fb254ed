// User-interface benchmarks measure windows that are shown and paint: a check taken around the benchmark loop
// fails the benchmark when the loop painted less than once per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include "platform/core/paint.h"

class PaintCheck {
 public:
  // `count` reads PaintCallCount (through the test driver when the program runs on its own thread).
  explicit PaintCheck(benchmark::State& state, std::function<std::uint64_t()> count = &PaintCallCount)
      : state_(state), count_(std::move(count)), start_(count_()) {}
  ~PaintCheck() {
    const std::uint64_t paints = count_() - start_;
    const auto iterations = static_cast<std::uint64_t>(state_.iterations());
    if (iterations > 0) state_.counters["paints"] = static_cast<double>(paints) / static_cast<double>(iterations);
    if (paints < iterations) state_.SkipWithError("nothing painted");
  }
  PaintCheck(const PaintCheck&) = delete;
  PaintCheck& operator=(const PaintCheck&) = delete;

 private:
  benchmark::State& state_;
  std::function<std::uint64_t()> count_;
  std::uint64_t start_;
};
