#include "reference/spectrum_float_range_logic.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Floats in the order of their values as unsigned integers: -inf, ..., -0, 0, ..., +inf (NaN outside).
constexpr std::uint32_t kSignBit = 0x80000000u;
constexpr std::uint32_t OrderKey(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return bits & kSignBit ? ~bits : bits | kSignBit;
}
constexpr float FromOrderKey(std::uint32_t key) {
  return std::bit_cast<float>(key & kSignBit ? key & ~kSignBit : ~key);
}
constexpr std::uint32_t kLowestKey = OrderKey(-std::numeric_limits<float>::infinity());
constexpr std::uint32_t kHighestKey = OrderKey(std::numeric_limits<float>::infinity());

// The key of the first float (from -inf up; kHighestKey + 1 for none) for which `holds`, false up to some
// float and true after, is true. `guess` is tried first with its neighbours.
template <typename Test>
std::uint32_t FirstKeyHolding(Test holds, double guess) {
  const auto test = [&](std::uint32_t key) { return holds(FromOrderKey(key)); };
  const auto near = static_cast<float>(guess);
  if (near == near) {
    const std::uint32_t key = OrderKey(near);
    if (test(key)) {
      if (key == kLowestKey || !test(key - 1)) return key;
    } else if (key == kHighestKey || test(key + 1)) {
      return key + 1;
    }
  }
  std::uint32_t lo = kLowestKey, hi = kHighestKey + 1;
  while (lo < hi) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    if (test(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// Halfway between a float and the next one down (up), where single-precision rounding changes over.
double HalfBelow(float value) {
  return (static_cast<double>(std::nextafter(value, -std::numeric_limits<float>::infinity())) + value) / 2;
}
double HalfAbove(float value) {
  return (static_cast<double>(std::nextafter(value, std::numeric_limits<float>::infinity())) + value) / 2;
}

}  // namespace

FloatRange FloatRange::Between(float low, float high) {
  return {std::nextafter(low, std::numeric_limits<float>::infinity()),
          std::nextafter(high, -std::numeric_limits<float>::infinity())};
}

FloatRange FloatRange::Preimage(float term) const {
  if (!(lo <= hi)) return *this;
  const std::uint32_t first = FirstKeyHolding([&](float s) { return s + term >= lo; }, HalfBelow(lo) - term);
  const std::uint32_t past = FirstKeyHolding([&](float s) { return s + term > hi; }, HalfAbove(hi) - term);
  if (first > kHighestKey || past == kLowestKey) return {};
  return {FromOrderKey(first), FromOrderKey(past - 1)};
}
