#include "reference/spectrum_double_range_logic.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Doubles in the order of their values as unsigned integers: -inf, ..., -0, 0, ..., +inf (NaN outside).
constexpr std::uint64_t kSignBit = 0x8000000000000000u;
constexpr std::uint64_t OrderKey(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  return bits & kSignBit ? ~bits : bits | kSignBit;
}
constexpr double FromOrderKey(std::uint64_t key) {
  return std::bit_cast<double>(key & kSignBit ? key & ~kSignBit : ~key);
}
constexpr std::uint64_t kLowestKey = OrderKey(-kInfinity);
constexpr std::uint64_t kHighestKey = OrderKey(kInfinity);

// The key of the first double (from -inf up; kHighestKey + 1 for none) for which `holds`, false up to some
// double and true after, is true. `guess` is tried first with its neighbours.
template <typename Test>
std::uint64_t FirstKeyHolding(Test holds, double guess) {
  const auto test = [&](std::uint64_t key) { return holds(FromOrderKey(key)); };
  if (guess == guess) {
    const std::uint64_t key = OrderKey(guess);
    if (test(key)) {
      if (key == kLowestKey || !test(key - 1)) return key;
    } else if (key == kHighestKey || test(key + 1)) {
      return key + 1;
    }
  }
  std::uint64_t lo = kLowestKey, hi = kHighestKey + 1;
  while (lo < hi) {
    const std::uint64_t mid = lo + (hi - lo) / 2;
    if (test(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// Halfway between a double and the next one down (up), where the rounding of a sum changes over; the
// difference with a term in long double lands within a step of the first s whose sum crosses it.
long double HalfBelow(double value) {
  return (static_cast<long double>(std::nextafter(value, -kInfinity)) + value) / 2;
}
long double HalfAbove(double value) {
  return (static_cast<long double>(std::nextafter(value, kInfinity)) + value) / 2;
}

}  // namespace

DoubleRange DoubleRange::Between(double low, double high) {
  return {std::nextafter(low, kInfinity), std::nextafter(high, -kInfinity)};
}

DoubleRange DoubleRange::Preimage(double term) const {
  if (!(lo <= hi)) return *this;
  const auto firstGuess = static_cast<double>(HalfBelow(lo) - term);
  const auto pastGuess = static_cast<double>(HalfAbove(hi) - term);
  const std::uint64_t first = FirstKeyHolding([&](double s) { return s + term >= lo; }, firstGuess);
  const std::uint64_t past = FirstKeyHolding([&](double s) { return s + term > hi; }, pastGuess);
  if (first > kHighestKey || past == kLowestKey) return {};
  return {FromOrderKey(first), FromOrderKey(past - 1)};
}
