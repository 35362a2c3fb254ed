// The data editors store each record line up to a length of its own. A field longer than that (from a
// hand-edited file, where the editor shows the line whole) is refused with a message, never cut in silence.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// True when every line is no longer than the length stored of it; lines without a length are not limited.
bool FitsStoredLengths(const std::vector<std::string>& lines, const std::vector<std::size_t>& lengths);

// "TEXT TOO LONG\n\nAt most " + english / "FOR LANG TEKST\n\nHøyst " + norwegian, English when LanguageCode is
// 44: `english` and `norwegian` say what the fields take, as "93 characters in the equation!".
std::string TextTooLongMessage(const std::string& english, const std::string& norwegian);
