// How a menu text shows: "&&" becomes "&", "&x" underlines x and makes it the item's mnemonic.
#pragma once

#include <string>
#include <string_view>

struct MenuLabel {
  std::string text;     // as drawn
  int underline = -1;   // index into `text` of the underlined character
  char mnemonic = 0;    // the character after a single "&", 0 when none
};

MenuLabel ParseMenuLabel(std::string_view written);
// Whether a typed character picks a label with this mnemonic (ignoring case, Windows-1252 letters included).
bool MatchesMnemonic(const MenuLabel& label, char typed);
