// Least squares in exact arithmetic over doubles as they are: each reading is an integer times a power of 2, so
// the normal equations hold integers and Cramer's rule solves them without rounding. The reference the fit
// engine's shown coefficients are compared with.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A signed integer of any size.
class BigInteger {
 public:
  BigInteger() = default;
  explicit BigInteger(std::uint64_t magnitude, bool negative = false);

  BigInteger operator+(const BigInteger& other) const;
  BigInteger operator-(const BigInteger& other) const;
  BigInteger operator*(const BigInteger& other) const;
  // Times 2^bits.
  BigInteger Shifted(int bits) const;
  bool IsZero() const { return limbs_.empty(); }
  // The value as m 2^exponent with |m| in [0.5, 1), m to the 64 bits a long double holds.
  long double Fraction(int& exponent) const;

 private:
  static int CompareMagnitudes(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
  static std::vector<std::uint32_t> AddMagnitudes(const std::vector<std::uint32_t>& a,
                                                  const std::vector<std::uint32_t>& b);
  // a - b for a >= b.
  static std::vector<std::uint32_t> SubtractMagnitudes(const std::vector<std::uint32_t>& a,
                                                       const std::vector<std::uint32_t>& b);
  void Trim();

  bool negative_ = false;
  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

// The coefficients a0 + a1 x + ... + a_degree x^degree of the least-squares polynomial through (x, y), each the
// exact quotient rounded to a double; 0 exactly when the exact coefficient is 0.
std::array<double, 4> ExactPolynomialFit(std::span<const double> x, std::span<const double> y, int degree);
