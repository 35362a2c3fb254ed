// A tick label written in plain digits or with an exponent says the same number with the same digits.
#include <gtest/gtest.h>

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

}  // namespace
