/*
 * Pads the %G text of masses and shifts to fixed widths, counts the tabs that align the column
 * after a formula, and caps a hit count at its band count.
 */
#include "reference/spectrum_line_format_logic.h"

#include <algorithm>

#include "base/numbers.h"

std::string MassColumn(double mass) {
  std::string text = FormatG(mass);
  text += text.size() > 10 ? std::string(10, ' ') : std::string(10 - text.size(), ' ');
  return text;
}

std::string ShiftColumn(float value) {
  std::string text = FormatG(value);
  if (text.size() < 5) text.resize(5, ' ');
  return text;
}

std::string TabsAfter(std::string_view formula) {
  // For example, a formula of 5 characters gets (29 - 5) / 8 = 3 tabs, and one of 22 characters
  // gets 0.
  const std::size_t count = formula.size() <= 29 ? (29 - formula.size()) / 8 : 3;
  return std::string(count, '\t');
}

std::string HitCount(int hits, int bands) {
  return "(" + std::to_string(std::min(hits, bands)) + "/" + std::to_string(bands) + ")";
}
