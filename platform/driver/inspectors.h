// What the dialog and control code tell the test driver about their windows: message boxes, template names,
// checks, list items and user-like selection. Each hook is optional; the driver reports "not available yet"
// for what no hook answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/types.h"

struct MessageBoxView {
  HWND window = nullptr;
  std::string caption;
  std::string text;
  // Label ("OK", "Yes", ...) and control id of each button, left to right.
  std::vector<std::pair<std::string, int>> buttons;
};

struct DriverInspectors {
  // The topmost open message box; nullopt when none is open.
  std::optional<MessageBoxView> (*open_message_box)() = nullptr;
  // The template a dialog window was made from; empty for other windows.
  std::string (*template_name)(HWND window) = nullptr;
  // BM_GETCHECK of a check box or radio button; -1 for other windows.
  int (*check_state)(HWND control) = nullptr;
  // The items of a list or combo box; nullopt for other windows.
  std::optional<std::vector<std::string>> (*items)(HWND control) = nullptr;
  // Selects an item as a user's click does, notifications included; false when there is no such item.
  bool (*select_index)(HWND control, int index) = nullptr;
  bool (*select_text)(HWND control, std::string_view text) = nullptr;
};

void SetDriverInspectors(const DriverInspectors& inspectors);
const DriverInspectors& GetDriverInspectors();
