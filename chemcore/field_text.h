// The text of dialogs' edit fields: how much of it a handler reads, its cleaning and its number validation.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The first `length` characters of a field's text.
std::string ReadField(std::string_view text, std::size_t length);

// The text without its blanks, tabs and control characters (codes 32 and below); bytes above 127 stay.
std::string RemoveBlanksAndControls(std::string_view text);

// True when one of the first `length` characters is above code 32.
bool HasVisibleCharacter(std::string_view text, std::size_t length);

// A number field validated as a whole text with double limits (blanks inside are ignored); nullopt when it
// is empty or not a valid number.
std::optional<double> ParseNumberField(std::string_view text);
