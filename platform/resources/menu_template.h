// Menus (resources/menus/ID.menu), a line-based text format:
//
//   # comment
//   POPUP "&Fil"
//     ITEM 4000 "&Avslutt"
//     SEPARATOR
//   END
//
// POPUP opens a submenu that END closes; the top level holds the menu bar's popups. Texts as in dialog
// templates (UTF-8 in the file, Windows-1252 in the program; "&&" kept as written).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

struct MenuItemTemplate {
  enum class Kind { Command, Separator, Popup };
  Kind kind = Kind::Command;
  UINT id = 0;
  std::string text;
  std::vector<MenuItemTemplate> items;  // a popup's entries
};

struct MenuTemplate {
  std::vector<MenuItemTemplate> items;
};

std::optional<MenuTemplate> ParseMenuTemplate(std::string_view text, std::string* error);
std::optional<MenuTemplate> LoadMenuTemplate(UINT id, std::string* error = nullptr);
