// Dialog templates (resources/dialogs/NAME.dlg), a line-based text format:
//
//   # comment
//   DIALOG BALANSERE
//   CAPTION "Balansering"
//   STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
//   FONT 8 "Helv"
//   RECT 10 20 300 200                        x y cx cy in dialog units
//   BACKGROUND 255 255 255                    optional: red green blue
//   CONTROL button 1 "OK" 10 10 40 14 BS_DEFPUSHBUTTON WS_TABSTOP NOT WS_VISIBLE
//
// CONTROL takes class, id, text, x, y, cx, cy and any number of style tokens. Style tokens are names or
// numbers (0x hex allowed), each optionally preceded by NOT; the window system gives them their values.
// Texts are UTF-8 in the file with \" \\ \t \n \r escapes and become Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

struct StyleToken {
  std::string name;  // empty for a number
  DWORD value = 0;   // the number, when name is empty
  bool negated = false;
  friend bool operator==(const StyleToken&, const StyleToken&) = default;
};

struct DialogItemTemplate {
  std::string className;  // as written: "button", "edit", "static", "listbox", "combobox", ...
  int id = 0;
  std::string text;  // Windows-1252
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::vector<StyleToken> style;
};

struct DialogTemplate {
  std::string name;
  std::string caption;  // Windows-1252
  std::vector<StyleToken> style;
  int pointSize = 8;
  std::string faceName = "Helv";
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::optional<COLORREF> background;
  std::vector<DialogItemTemplate> items;
};

// Parses a template; on failure returns none and sets `error` to "line N: what is wrong".
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text, std::string* error);
// The template resource of that name; none with `error` set when it is missing or malformed.
std::optional<DialogTemplate> LoadDialogTemplate(std::string_view name, std::string* error = nullptr);
