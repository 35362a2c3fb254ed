// The string table (resources/strings.txt): one entry a line, `ID "text"`, `#` comments; texts as in dialog
// templates.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

std::optional<std::map<UINT, std::string>> ParseStringTable(std::string_view text, std::string* error);

// The text of string `id`, none when missing.
std::optional<std::string> LoadString(UINT id);
// Copies at most bufferSize - 1 bytes and a terminating zero; returns the bytes copied, 0 when the string
// is missing or empty (or the buffer has no room).
int LoadString(UINT id, char* buffer, int bufferSize);
