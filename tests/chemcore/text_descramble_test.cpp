/*
 * Tests DescrambleDataLine, which turns a stored data line back into its text in place for a given
 * parity and returns 0. Fixed stored lines with their expected text cover both parities and LF, CR
 * LF or no line ending. A generated round trip covers 400-character lines drawn from a 192-letter
 * alphabet.
 */
#include "chemcore/text_descramble.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Stored lines from the data generator's scrambler.
TEST(DescrambleDataLine, StoredLinesBecomeTheirText) {
  const struct {
    std::string stored;
    int parity;
    std::string plain;
  } cases[] = {
      {"\x29\n", 1, "\\"},
      {"\xA5\r\n", 0, "\\"},
      {"\xF1\x2F\xED\xF7\x46\xF0\x28\x32\x33\x3C\x43\x4D\x53\x5C\x61\x55\x72\x7B\x7B\xA3\x79\xFA\xA7\xF1\xC3\n", 1,
       "C[14]\t14.003242\t5700 y\tb-"},
      {"\x7D\xAB\x68\x70\x7C\xC9\x72\x5E\x77\x6B", 0, "U[238] \xE6\xF8\xE5"},
      {"\n", 1, ""},
  };
  // The line ending is dropped from the result, and a line without one is also accepted.
  for (const auto& c : cases) {
    std::string line = c.stored;
    EXPECT_EQ(DescrambleDataLine(line, c.parity), 0);
    EXPECT_EQ(line, c.plain);
  }
}

// The alphabet is tab, 0x20..0x7E and 0xA0..0xFF: 1 + 95 + 96 = 192 letters.
std::string Alphabet() {
  std::string letters = "\t";
  for (int c = 0x20; c <= 0x7E; ++c) letters += static_cast<char>(c);
  for (int c = 0xA0; c <= 0xFF; ++c) letters += static_cast<char>(c);
  return letters;
}

TEST(DescrambleDataLine, RoundTripOfLongLinesAndBothParities) {
  const std::string alphabet = Alphabet();
  ASSERT_EQ(alphabet.size(), 192u);
  std::mt19937 random(3);
  for (int round = 0; round < 50; ++round) {
    const int parity = round % 2;
    std::string plain, stored;
    for (std::size_t i = 0; i < 400; ++i) {
      const std::size_t index = random() % alphabet.size();
      plain += alphabet[index];
      // Stored letter i is the plain letter's alphabet position shifted by 7·i + 40, plus 101 for
      // parity 1, modulo 192.
      stored += alphabet[(index + 7 * i + 40 + 101 * static_cast<std::size_t>(parity)) % 192];
    }
    stored += "\n";
    DescrambleDataLine(stored, parity);
    EXPECT_EQ(stored, plain);
  }
}

}  // namespace
