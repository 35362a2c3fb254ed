#include "base/numbers.h"

#include <locale.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

// Switches this thread to the "C" locale for its lifetime.
class ScopedCLocale {
 public:
  ScopedCLocale() : previous_(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(previous_); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t previous_;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipSpace(std::string_view text, size_t i) {
  while (i < text.size() && IsSpace(text[i])) ++i;
  return i;
}

// Length of the decimal number starting at text[start] (sign included), 0 when there is none.
size_t DecimalLength(std::string_view text, size_t start) {
  size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i - start;
}

}  // namespace

double StrToD(std::string_view text, std::size_t* consumed) {
  const size_t start = SkipSpace(text, 0);
  const size_t length = DecimalLength(text, start);
  if (consumed) *consumed = length == 0 ? 0 : start + length;
  if (length == 0) return 0.0;
  const std::string number(text.substr(start, length));
  return strtod_l(number.c_str(), nullptr, CLocale());
}

long StrToL(std::string_view text, std::size_t* consumed) {
  size_t i = SkipSpace(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !IsDigit(text[i])) {
    if (consumed) *consumed = 0;
    return 0;
  }
  long value = 0;
  bool saturated = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    if (saturated) continue;
    if (negative ? value < (LONG_MIN + digit) / 10 : value > (LONG_MAX - digit) / 10) {
      value = negative ? LONG_MIN : LONG_MAX;
      saturated = true;
    } else {
      value = value * 10 + (negative ? -digit : digit);
    }
  }
  if (consumed) *consumed = i;
  return value;
}

double AtoF(std::string_view text) { return StrToD(text); }

int AtoI(std::string_view text) {
  const long value = StrToL(text);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool ExponentRunsIntoPoint(std::string_view text) {
  const size_t start = SkipSpace(text, 0);
  const size_t end = start + DecimalLength(text, start);
  const std::string_view number = text.substr(start, end - start);
  return number.find_first_of("eE") != std::string_view::npos && end < text.size() && text[end] == '.';
}

std::optional<double> ParseDouble(std::string_view text) {
  size_t used = 0;
  const double value = StrToD(text, &used);
  if (used == 0 || SkipSpace(text, used) != text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseInt(std::string_view text) {
  size_t used = 0;
  const long value = StrToL(text, &used);
  if (used == 0 || SkipSpace(text, used) != text.size()) return std::nullopt;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string FormatPrintf(const char* format, ...) {
  ScopedCLocale cLocale;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  if (length > 0) {
    out.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(length));
  }
  va_end(args);
  return out;
}

std::string FormatG(double value) { return FormatPrintf("%G", value); }

std::string FormatFixedReadingBack(double value) {
  std::string text = FormatPrintf("%f", value);
  for (int digits = 1; digits <= 17 && StrToD(text) != value; ++digits) text = FormatPrintf("%.*G", digits, value);
  return text;
}
