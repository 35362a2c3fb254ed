/*
 * Loads a string-table text, appends a name when it fits, and shows the result in a message box
 * captioned "TREBIN".
 */
#include "framework/resource_message.h"

#include <cstring>

#include "platform/dialogs/message_box.h"
#include "platform/resources/string_table.h"

namespace {

// The text buffer of the message: 200 characters and the terminator.
constexpr int kTextBuffer = 201;
constexpr const char* kCaption = "TREBIN";

}  // namespace

std::optional<std::string> ResourceMessageText(int string_id, const char* name) {
  std::string text;
  if (string_id != 0) {
    char buffer[kTextBuffer - 1];
    // sizeof buffer is 200, so LoadString copies at most 199 characters plus a terminator. A
    // length of 0 covers both a missing and an empty string.
    const int length = LoadString(static_cast<UINT>(string_id), buffer, sizeof buffer);
    if (length == 0) return std::nullopt;
    text.assign(buffer, static_cast<std::size_t>(length));
  }
  // A 30-character text and a 170-character name need 201 characters, so the name is left off.
  if (name && text.size() + std::strlen(name) + 1 <= kTextBuffer - 1) {
    text += ' ';
    text += name;
  }
  return text;
}

int ShowResourceMessage(HWND owner, int string_id, const char* name, UINT style) {
  const std::optional<std::string> text = ResourceMessageText(string_id, name);
  if (!text) {
    MessageBox(owner, "Cannot load string.", kCaption, MB_SYSTEMMODAL | MB_ICONHAND);
    return 0;
  }
  return MessageBox(owner, text->c_str(), kCaption, style);
}
