// The framework's own failure messages: a string-table text, a blank and a name, caption "TREBIN". The texts
// are English in both languages.
#pragma once

#include <optional>
#include <string>

#include "platform/types.h"

// Ids of the string table's texts; each ends in a blank.
enum ResourceMessageId : int {
  kCannotRun = 4000,
  kCannotCreateDialogBox = 4001,
  kCannotLoadMenu = 4002,
  kCannotLoadIcon = 4003,
  kCannotLoadBitmap = 4004,
  kCannotCreateWindow = 4005,
};

// Id 0 starts from an empty text. The name goes after a blank when the whole text stays within 200
// characters, else it is left off. None when the string is missing or empty.
std::optional<std::string> ResourceMessageText(int string_id, const char* name);
// Shows the text in a message box with the given style flags and returns the box's result. A missing string
// shows only "Cannot load string." (system-modal, hand icon) and returns 0.
int ShowResourceMessage(HWND owner, int string_id, const char* name, UINT style);
