// Argument checks shared by the resource file parsers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/resources/dialog_template.h"
#include "platform/resources/text_format.h"

// The integer of tokens[index] when it is a number within [min, max]; else none with `problem` set.
std::optional<int> IntArg(const std::vector<TextToken>& tokens, std::size_t index, long long min, long long max,
                          const char* what, std::string* problem);
// The text of tokens[index] when it is a quoted text.
std::optional<std::string> TextArg(const std::vector<TextToken>& tokens, std::size_t index, const char* what,
                                   std::string* problem);
// Style tokens from tokens[first] on: names and numbers, each optionally after NOT.
std::optional<std::vector<StyleToken>> StyleArgs(const std::vector<TextToken>& tokens, std::size_t first,
                                                 std::string* problem);
bool ArgCount(const std::vector<TextToken>& tokens, std::size_t count, std::string* problem);
