#include "chemcore/text_descramble.h"

#include <cstddef>

namespace {

// Stored and plain bytes come from this alphabet: TAB, 0x20-0x7E, 0xA0-0xFF. Byte i of a line with parity
// p is stored as the letter (index + 7i + 40 + 101p) mod 192 places further on.
constexpr int kAlphabetSize = 192;

int AlphabetIndex(unsigned char byte) {
  if (byte == '\t') return 0;
  if (byte >= 0x20 && byte <= 0x7E) return 1 + (byte - 0x20);
  if (byte >= 0xA0) return 96 + (byte - 0xA0);
  return -1;
}

char AlphabetLetter(int index) {
  if (index == 0) return '\t';
  if (index < 96) return static_cast<char>(0x20 + index - 1);
  return static_cast<char>(0xA0 + index - 96);
}

int Shift(std::size_t position, int parity) {
  return static_cast<int>((7 * (position % kAlphabetSize) + 40 + 101 * parity) % kAlphabetSize);
}

}  // namespace

int DescrambleDataLine(std::string& line, int lineParity) {
  const std::size_t lineFeed = line.find('\n');
  if (lineFeed != std::string::npos) {
    line.resize(lineFeed);
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  const int parity = lineParity != 0 ? 1 : 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const int index = AlphabetIndex(static_cast<unsigned char>(line[i]));
    if (index < 0) continue;  // not a stored byte: left as it is
    line[i] = AlphabetLetter((index - Shift(i, parity) + kAlphabetSize) % kAlphabetSize);
  }
  return 0;
}
