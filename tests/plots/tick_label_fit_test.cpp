// Tick labels kept whole in their room: where the layout puts them, moved, in another notation of the same
// number or in a smaller font; and a label written in plain digits or with an exponent says the same number with
// the same digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numbers.h"
#include "plots/function_plot_tick_label_fit_logic.h"

namespace {

TEST(TickLabelNotation, SameNumberSameDigits) {
  const struct {
    const char* label;
    const char* plain;
    const char* exponent;
  } cases[] = {
      {"-1.23402E+6", "-1234020", "-1.23402E+6"},
      {"0.000123458", "0.000123458", "1.23458E-4"},
      {"3.30004E+15", "3300040000000000", "3.30004E+15"},
      {"-2460100.45", "-2460100.45", "-2.46010045E+6"},
      {"1E-30", "0.000000000000000000000000000001", "1E-30"},
      {"120", "120", "1.2E+2"},
      {"0.5", "0.5", "5E-1"},
      {"7", "7", "7E+0"},
      {"0", "0", "0"},
      {"-", "-", "-"},
      {"1E+", "1E+", "1E+"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(PlainNotation(c.label), c.plain);
    EXPECT_EQ(ExponentNotation(c.label), c.exponent);
    EXPECT_EQ(AtoF(PlainNotation(c.label)), AtoF(c.label));
    EXPECT_EQ(AtoF(ExponentNotation(c.label)), AtoF(c.label));
  }
}

// Seven pixels a character at height 16, in proportion at other heights; the layout starts a label 8 pixels a
// character left of its tick.
int Width(const std::string& text, int height) { return static_cast<int>(text.size()) * 7 * height / 16; }
int LayoutX(int tick, const std::string& text) { return tick - 8 * static_cast<int>(text.size()); }

TEST(TickLabelFit, PlacesMovesRewritesOrShrinks) {
  const struct {
    const char* what;
    std::vector<TickLabelRoom> rooms;
    std::vector<PlacedTickLabel> placed;
    int height;
  } cases[] = {
      {"at the layout's place", {{"12", 80, 2, 495, 74}, {"1.5", 80, 2, 495, 74}}, {{"12", 64}, {"1.5", 56}}, 16},
      {"moved in from the left", {{"-1.2341E+6", 80, 2, 495, 74}}, {{"-1.2341E+6", 2}}, 16},
      {"moved in from the right", {{"123456", 520, 2, 495, 495}}, {{"123456", 453}}, 16},
      {"all in plain digits", {{"-1.23402E+6", 80, 2, 495, 74}, {"-1.234E+6", 80, 2, 495, 74}},
       {{"-1234020", 16}, {"-1234000", 16}}, 16},
      {"all with an exponent", {{"0.000123458", 80, 2, 495, 74}, {"0.0001235", 80, 2, 495, 74}},
       {{"1.23458E-4", 2}, {"1.235E-4", 16}}, 16},
      {"smaller", {{"3.30004E+15", 80, 2, 495, 74}, {"3.3E+15", 80, 2, 495, 74}},
       {{"3.30004E+15", 2}, {"3.3E+15", 24}}, 14},
      {"nowhere: at the least start", {{"-3.30004E+15", 80, 60, 495, 74}}, {{"-3.30004E+15", 60}}, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PlacedTickLabels placed = PlaceTickLabels(c.rooms, 16, LayoutX, Width);
    EXPECT_EQ(placed.height, c.height);
    ASSERT_EQ(placed.labels.size(), c.placed.size());
    for (std::size_t i = 0; i < c.placed.size(); ++i) {
      EXPECT_EQ(placed.labels[i].text, c.placed[i].text) << i;
      EXPECT_EQ(placed.labels[i].x, c.placed[i].x) << i;
    }
  }
}

}  // namespace
