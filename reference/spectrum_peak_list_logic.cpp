/*
 * Scans typed text one character at a time into a list of numbers. Digit, point and minus runs are
 * collected, and each run is converted when a blank or the end of the text closes it.
 */
#include "reference/spectrum_peak_list_logic.h"

#include <cctype>
#include <string>

#include "reference/spectrum_reference_files_logic.h"

namespace {

constexpr std::size_t kScannedCharacters = 252;
constexpr std::size_t kLongestNumberText = 36;

}  // namespace

std::vector<double> ReadPeakList(std::string_view text, bool positiveOnly) {
  std::vector<double> peaks;
  std::string number;
  const std::size_t end = std::min(text.size(), kScannedCharacters);
  for (std::size_t i = 0; i <= end && static_cast<int>(peaks.size()) < kMaxPeaksPerList; ++i) {
    // The loop runs one step past the end, reading a blank there, so that a number at the very end
    // of the text is still closed and kept.
    const char c = i < end ? text[i] : ' ';
    if (c == '\n') break;
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-') {
      number += c;
      if (number.size() >= kLongestNumberText) break;
    } else if (c == ' ' && !number.empty()) {
      const double value = ReadDecimalNumber(number);
      if (!positiveOnly || value > 0) peaks.push_back(value);
      number.clear();
    }
  }
  return peaks;
}
