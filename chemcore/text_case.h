// Upper and lower case of Windows-1252 texts with the Norwegian letters.
#pragma once

#include <string>

// Changes the case of text up to its first line feed: mode 0 upper case, 1 lower case, 2 the first
// character upper and the rest lower. Only a-z and æ/Æ, ø/Ø, å/Å change. Returns 1 when it stopped at a line
// feed, 0 at the end of the text.
int ChangeCase(std::string& text, int mode);
