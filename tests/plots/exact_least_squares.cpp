#include "tests/plots/exact_least_squares.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

BigInteger::BigInteger(std::uint64_t magnitude, bool negative) : negative_(negative) {
  for (; magnitude != 0; magnitude >>= 32) limbs_.push_back(static_cast<std::uint32_t>(magnitude));
  Trim();
}

void BigInteger::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  if (limbs_.empty()) negative_ = false;
}

int BigInteger::CompareMagnitudes(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

std::vector<std::uint32_t> BigInteger::AddMagnitudes(const std::vector<std::uint32_t>& a,
                                                     const std::vector<std::uint32_t>& b) {
  std::vector<std::uint32_t> sum(std::max(a.size(), b.size()) + 1);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    carry += (i < a.size() ? a[i] : 0ULL) + (i < b.size() ? b[i] : 0ULL);
    sum[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  return sum;
}

std::vector<std::uint32_t> BigInteger::SubtractMagnitudes(const std::vector<std::uint32_t>& a,
                                                          const std::vector<std::uint32_t>& b) {
  std::vector<std::uint32_t> difference(a.size());
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t d = static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
    borrow = d < 0 ? 1 : 0;
    difference[i] = static_cast<std::uint32_t>(d + (borrow << 32));
  }
  return difference;
}

BigInteger BigInteger::operator+(const BigInteger& other) const {
  BigInteger result;
  if (negative_ == other.negative_) {
    result.limbs_ = AddMagnitudes(limbs_, other.limbs_);
    result.negative_ = negative_;
  } else if (CompareMagnitudes(limbs_, other.limbs_) >= 0) {
    result.limbs_ = SubtractMagnitudes(limbs_, other.limbs_);
    result.negative_ = negative_;
  } else {
    result.limbs_ = SubtractMagnitudes(other.limbs_, limbs_);
    result.negative_ = other.negative_;
  }
  result.Trim();
  return result;
}

BigInteger BigInteger::operator-(const BigInteger& other) const {
  BigInteger negated = other;
  negated.negative_ = !negated.negative_ && !negated.IsZero();
  return *this + negated;
}

BigInteger BigInteger::operator*(const BigInteger& other) const {
  BigInteger result;
  result.limbs_.assign(limbs_.size() + other.limbs_.size(), 0);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
      carry += static_cast<std::uint64_t>(limbs_[i]) * other.limbs_[j] + result.limbs_[i + j];
      result.limbs_[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    result.limbs_[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  result.negative_ = negative_ != other.negative_;
  result.Trim();
  return result;
}

BigInteger BigInteger::Shifted(int bits) const {
  BigInteger result;
  result.negative_ = negative_;
  result.limbs_.assign(static_cast<std::size_t>(bits / 32), 0);
  const int part = bits % 32;
  std::uint64_t carry = 0;
  for (const std::uint32_t limb : limbs_) {
    carry |= static_cast<std::uint64_t>(limb) << part;
    result.limbs_.push_back(static_cast<std::uint32_t>(carry));
    carry >>= 32;
  }
  result.limbs_.push_back(static_cast<std::uint32_t>(carry));
  result.Trim();
  return result;
}

long double BigInteger::Fraction(int& exponent) const {
  long double top = 0;
  const std::size_t used = std::min<std::size_t>(limbs_.size(), 3);
  for (std::size_t i = 0; i < used; ++i) top = top * 4294967296.0L + limbs_[limbs_.size() - 1 - i];
  const long double fraction = std::frexp(top, &exponent);
  exponent += static_cast<int>(32 * (limbs_.size() - used));
  return negative_ ? -fraction : fraction;
}

namespace {

// value = integer 2^exponent, the integer odd or 0.
struct Dyadic {
  std::int64_t integer = 0;
  int exponent = 0;
};

Dyadic DyadicOf(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  return {static_cast<std::int64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

// The values as integers times 2^exponent, for the smallest exponent any of them needs.
std::vector<BigInteger> CommonScale(std::span<const double> values, int& exponent) {
  exponent = std::numeric_limits<int>::max();
  for (const double v : values)
    if (v != 0) exponent = std::min(exponent, DyadicOf(v).exponent);
  std::vector<BigInteger> scaled;
  for (const double v : values) {
    const Dyadic d = DyadicOf(v);
    const BigInteger magnitude(static_cast<std::uint64_t>(std::abs(d.integer)), d.integer < 0);
    scaled.push_back(v == 0 ? BigInteger{} : magnitude.Shifted(d.exponent - exponent));
  }
  return scaled;
}

using Matrix = std::vector<std::vector<BigInteger>>;

// By the Leibniz formula: a sum over the permutations.
BigInteger Determinant(const Matrix& m) {
  const int size = static_cast<int>(m.size());
  std::vector<int> permutation(static_cast<std::size_t>(size));
  std::iota(permutation.begin(), permutation.end(), 0);
  BigInteger sum;
  do {
    int inversions = 0;
    for (int i = 0; i < size; ++i)
      for (int j = i + 1; j < size; ++j) inversions += permutation[i] > permutation[j];
    BigInteger product(1);
    for (int i = 0; i < size; ++i) product = product * m[i][permutation[i]];
    sum = inversions % 2 == 0 ? sum + product : sum - product;
  } while (std::next_permutation(permutation.begin(), permutation.end()));
  return sum;
}

}  // namespace

std::array<double, 4> ExactPolynomialFit(std::span<const double> x, std::span<const double> y, int degree) {
  int xExponent = 0, yExponent = 0;
  const std::vector<BigInteger> X = CommonScale(x, xExponent), Y = CommonScale(y, yExponent);
  const int size = degree + 1;
  // Sums of X^k (k up to 2 degree) and of X^k Y.
  std::vector<BigInteger> powerSums(static_cast<std::size_t>(2 * degree + 1)), momentSums(static_cast<std::size_t>(size));
  for (std::size_t i = 0; i < X.size(); ++i) {
    BigInteger power(1);
    for (int k = 0; k <= 2 * degree; ++k) {
      powerSums[k] = powerSums[k] + power;
      if (k < size) momentSums[k] = momentSums[k] + power * Y[i];
      power = power * X[i];
    }
  }
  Matrix m(static_cast<std::size_t>(size), std::vector<BigInteger>(static_cast<std::size_t>(size)));
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) m[i][j] = powerSums[i + j];
  int denominatorExponent = 0;
  const long double denominator = Determinant(m).Fraction(denominatorExponent);
  std::array<double, 4> coefficients{};
  for (int k = 0; k < size; ++k) {
    Matrix replaced = m;
    for (int i = 0; i < size; ++i) replaced[i][k] = momentSums[i];
    const BigInteger numerator = Determinant(replaced);
    if (numerator.IsZero()) continue;
    int numeratorExponent = 0;
    const long double fraction = numerator.Fraction(numeratorExponent) / denominator;
    // Y = sum alpha_k X^k with x = X 2^xExponent and y = Y 2^yExponent: a_k = alpha_k 2^(yExponent - k xExponent).
    coefficients[k] = static_cast<double>(
        std::ldexp(fraction, numeratorExponent - denominatorExponent + yExponent - k * xExponent));
  }
  return coefficients;
}
