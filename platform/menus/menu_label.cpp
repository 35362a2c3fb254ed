/*
 * Turns a written menu text into the text that is drawn, the position of its underline and its
 * mnemonic, and matches typed characters against that mnemonic.
 */
#include "platform/menus/menu_label.h"

#include "base/cp1252.h"

MenuLabel ParseMenuLabel(std::string_view written) {
  MenuLabel label;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] != '&') {
      label.text.push_back(written[i]);
      continue;
    }
    if (i + 1 >= written.size()) break;  // a lone "&" at the end shows nothing
    ++i;
    // Only the first single "&" sets the mnemonic, and "&&" adds one "&". For example, "Sa&ve &As"
    // gives the text "Save As", the mnemonic 'v' and underline 2.
    if (written[i] != '&' && label.mnemonic == 0) {
      label.mnemonic = written[i];
      label.underline = static_cast<int>(label.text.size());
    }
    label.text.push_back(written[i]);
  }
  return label;
}

bool MatchesMnemonic(const MenuLabel& label, char typed) {
  return label.mnemonic != 0 && ToLower1252(label.mnemonic) == ToLower1252(typed);
}
