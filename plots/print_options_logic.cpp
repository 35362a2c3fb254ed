#include "plots/print_options_logic.h"

#include "base/numbers.h"

int PrintPointsFromText(std::string_view text) {
  const int value = AtoI(text.substr(0, 47));
  return value > 0 ? value : 0;
}

std::string PrintPointsText(int points) { return points > 0 ? std::to_string(points) : "Automatisk"; }
