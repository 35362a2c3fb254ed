// Double-double arithmetic: a value held as the unevaluated sum hi + lo of two doubles, about 32 significant
// digits, from error-free sums and products of doubles (no fused multiply-add needed).
#pragma once

#include <cmath>

struct DoubleDouble {
  double hi = 0, lo = 0;

  DoubleDouble() = default;
  DoubleDouble(double value) : hi(value) {}  // implicit: a double is exactly a double-double
  DoubleDouble(double high, double low) : hi(high), lo(low) {}
};

namespace double_double {

// a + b = s + e exactly.
inline DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// As TwoSum for |a| >= |b|.
inline DoubleDouble QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a = high + low, each with at most 26 significant bits.
inline DoubleDouble Split(double a) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  const double high = t - (t - a);
  return {high, a - high};
}

// a * b = p + e exactly.
inline DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
  const DoubleDouble x = Split(a), y = Split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

}  // namespace double_double

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  using namespace double_double;
  DoubleDouble s = TwoSum(a.hi, b.hi);
  const DoubleDouble t = TwoSum(a.lo, b.lo);
  s = QuickTwoSum(s.hi, s.lo + t.hi);
  return QuickTwoSum(s.hi, s.lo + t.lo);
}

inline DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }
inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = double_double::TwoProduct(a.hi, b.hi);
  return double_double::QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
  const double q1 = a.hi / b.hi;
  const DoubleDouble r1 = a - b * q1;
  const double q2 = r1.hi / b.hi;
  const DoubleDouble r2 = r1 - b * q2;
  return double_double::QuickTwoSum(q1, q2) + r2.hi / b.hi;
}

inline DoubleDouble& operator+=(DoubleDouble& a, DoubleDouble b) { return a = a + b; }
inline DoubleDouble& operator-=(DoubleDouble& a, DoubleDouble b) { return a = a - b; }
inline DoubleDouble& operator*=(DoubleDouble& a, DoubleDouble b) { return a = a * b; }

// The square root, 0 for a value at or below 0.
inline DoubleDouble Sqrt(DoubleDouble a) {
  if (!(a.hi > 0)) return {};
  const double root = std::sqrt(a.hi);
  const DoubleDouble rest = a - double_double::TwoProduct(root, root);
  return double_double::QuickTwoSum(root, rest.hi / (2 * root));
}

// The value rounded to a double.
inline double ToDouble(DoubleDouble a) { return a.hi + a.lo; }
inline double Magnitude(DoubleDouble a) { return std::abs(a.hi); }
inline double Magnitude(double a) { return std::abs(a); }
