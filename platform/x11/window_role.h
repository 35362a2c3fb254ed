// What a top-level window is to the X window manager, from its styles: the main window, a dialog (or message
// box) with a title bar, or a popup (menu, drop-down list, any window without a title bar) that the window
// manager leaves alone.
#pragma once

#include "platform/types.h"

struct WindowRole {
  enum class Kind { kMain, kDialog, kPopup } kind = Kind::kMain;
  bool fixed_size = true;      // no sizing border: minimum = maximum size
  bool minimize_box = false;
  bool close_box = false;
  bool topmost = false;
  // Menus and drop-down lists (tool windows, windows that never activate) hold the pointer while shown, so a
  // click anywhere reaches them.
  bool grabs_pointer = false;
};

WindowRole RoleOf(DWORD style, DWORD ex_style, bool owned);

// The _MOTIF_WM_HINTS property (flags, functions, decorations, input mode, status) for a managed window.
struct MotifHints {
  unsigned long flags = 0;
  unsigned long functions = 0;
  unsigned long decorations = 0;
  long input_mode = 0;
  unsigned long status = 0;
};
MotifHints MotifHintsFor(DWORD style);
