// The menu objects behind menu handles. Internal to the menu code.
#pragma once

#include <string>
#include <vector>

#include "platform/menus/menu.h"

struct MenuItem {
  enum class Kind { Command, Popup, Separator };
  Kind kind = Kind::Command;
  UINT id = 0;
  std::string text;  // as written, Windows-1252
  HMENU popup = nullptr;
};

struct Menu {
  std::vector<MenuItem> items;
};

// Null for a handle that is not a live menu.
Menu* FindMenu(HMENU handle);
