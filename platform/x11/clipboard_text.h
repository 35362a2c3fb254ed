// Text crossing the clipboard: Windows-1252 with CR LF line ends inside the program, UTF-8 (UTF8_STRING) or
// Latin-1 (STRING) with LF line ends outside.
#pragma once

#include <string>
#include <string_view>

std::string ClipboardUtf8(std::string_view text);
std::string ClipboardLatin1(std::string_view text);  // characters Latin-1 lacks become '?'
std::string FromClipboardUtf8(std::string_view utf8);  // characters Windows-1252 lacks become '?'
std::string FromClipboardLatin1(std::string_view latin1);
