// Where the parts of a message box go: the buttons its flags ask for and a layout fitted to the text.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

struct MessageBoxButton {
  int result;  // also the button's control id
  const char* label;
};

// The buttons of MB_OK ... MB_RETRYCANCEL, left to right; an unknown type gives OK.
std::vector<MessageBoxButton> MessageBoxButtons(UINT flags);
// The button Enter presses first (MB_DEFBUTTONn, else the first).
int MessageBoxDefaultResult(UINT flags);
// The result Escape and the close box give: Cancel when there is one, OK on a box with OK alone, else 0.
int MessageBoxCancelResult(UINT flags);

struct MessageBoxLayout {
  SIZE client;
  RECT icon;  // empty without an icon
  RECT text;
  std::vector<RECT> buttons;
};

// Measures the text with `font` and places icon, text and `button_count` buttons.
MessageBoxLayout LayOutMessageBox(const std::string& text, bool has_icon, std::size_t button_count, HFONT font);
