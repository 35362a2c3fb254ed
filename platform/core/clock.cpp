#include "platform/core/clock.h"

#include <chrono>

namespace {

std::function<DWORD()>& Source() {
  static std::function<DWORD()> source;
  return source;
}

DWORD RealTicks() {
  static const auto start = std::chrono::steady_clock::now();
  auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace

DWORD GetTickCount() { return Source() ? Source()() : RealTicks(); }

void SetTickSource(std::function<DWORD()> source) { Source() = std::move(source); }
