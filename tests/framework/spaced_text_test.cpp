#include "framework/spaced_text.h"

#include <gtest/gtest.h>

namespace {

// Widths of a plain test face: blanks 4, other characters 7 pixels.
int TestWidth(std::string_view text) {
  int width = 0;
  for (char c : text) width += c == ' ' ? 4 : 7;
  return width;
}

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

TEST(RespacedText, EachPlacedPieceStandsNearestItsPlace) {
  struct Case {
    const char* text;
    std::vector<std::optional<double>> places;  // by piece
    std::string spaced;
  };
  const Case cases[] = {
      {"A  B", {std::nullopt, 27}, "A" + Blanks(5) + "B"},
      {"A  B", {std::nullopt, 29}, "A" + Blanks(5) + "B"},  // 27 and 31 are equally near: the fewer blanks
      {"A  B", {std::nullopt, 0}, "A B"},                   // at least one blank
      {"Mol   Masse (g)", {std::nullopt, 40}, "Mol" + Blanks(5) + "Masse (g)"},  // one blank stays inside
      {"  A   B  ", {std::nullopt, 30}, "  A" + Blanks(4) + "B  "},  // leading and trailing blanks kept
      {"A  B  C", {std::nullopt, std::nullopt, 60}, "A  B" + Blanks(9) + "C"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    const std::string spaced = RespacedText(c.text, TestWidth, [&](std::size_t index, std::string_view, int) {
      return index < c.places.size() ? c.places[index] : std::nullopt;
    });
    EXPECT_EQ(spaced, c.spaced) << c.text;
  }
}

}  // namespace
