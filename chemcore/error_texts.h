// Numbered error messages of the computing routines, in the user's language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using ErrorTextCode = std::uint8_t;

// The last numbered error message, or empty. Written only by FormatErrorText (and emptied by callers).
extern std::string LastErrorText;

// Replaces LastErrorText with "Feil <code> :<text> !" (Norwegian when LanguageCode is 47) or
// "Error <code> :<text> !". `extra` is placed into the texts that take one and ignored by the others.
// A code without a text leaves LastErrorText empty.
void FormatErrorText(ErrorTextCode code, std::string_view extra);
