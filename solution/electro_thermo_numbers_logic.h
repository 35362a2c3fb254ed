// The number fields of the electrochemistry and thermochemistry tools: validation as a whole text with double
// limits, and the message every one of them shows for a number it refuses.
#pragma once

#include <string>
#include <string_view>

#include "chemcore/field_text.h"  // ParseNumberField

// True when the field is empty (blanks ignored) or a valid number.
bool IsEmptyOrNumber(std::string_view text);

// The text without its blanks (spaces only).
std::string WithoutBlanks(std::string_view text);

// "ILLEGAL NUMBER..." / "TALLFEIL...", English when LanguageCode is 44.
std::string IllegalNumberMessage();
