// Fuzzes the number parser in both modes and the range check: a valid number is always finite and its
// exponent whole.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "chemcore/number_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t mode = data[0] & 1;
  const std::uint8_t limits = (data[0] >> 1) & 3;
  std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  int position = data[1] % (text.size() + 2);
  std::string cleaned;
  char next = '\0';
  NumberTypeClass typeClass = 1;
  double value = 0.0;
  const NumberParseCode code = ParseNumber(text, cleaned, mode, limits, next, typeClass, position, value);
  if (code == kNumberValid && (!std::isfinite(value) || cleaned.empty())) __builtin_trap();
  const std::size_t marker = cleaned.find_first_of("eE");
  if (code == kNumberValid && marker != std::string::npos && cleaned.find('.', marker) != std::string::npos)
    __builtin_trap();
  if (code != kNumberValid && value != 0.0) __builtin_trap();
  CheckNumberRange(text, -3.402823466E+38f, 3.402823466E+38f);
  CheckNumberRange(text, 0.0f, 0.0f);
  return 0;
}
