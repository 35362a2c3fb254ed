#include "chemcore/text_exponent.h"

#include <cstddef>

namespace {

constexpr std::size_t kMaxTidyText = 38;
constexpr int kMaxDroppedZeros = 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int TidyExponent(std::string& text) {
  if (text.size() > kMaxTidyText) return 1;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if ((text[i] != 'E' && text[i] != 'e') || (text[i + 1] != '+' && text[i + 1] != '-')) continue;
    std::size_t digits = i + 1;
    if (text[digits] == '+')
      text.erase(digits, 1);
    else
      ++digits;
    for (int dropped = 0; dropped < kMaxDroppedZeros && digits + 1 < text.size() && text[digits] == '0' &&
                          IsDigit(text[digits + 1]);
         ++dropped)
      text.erase(digits, 1);
    break;
  }
  return 0;
}
