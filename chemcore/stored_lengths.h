// The list and record editors store each line up to a length of its own. A field longer than that (from a
// hand-edited file, where the editor shows the line whole) is refused with a message, never cut in silence.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// True when every line is no longer than the length stored of it; lines without a length are not limited.
bool FitsStoredLengths(const std::vector<std::string>& lines, const std::vector<std::size_t>& lengths);

// "TEXT TOO LONG\n\nAt most " + english / "FOR LANG TEKST\n\nHøyst " + norwegian, English when LanguageCode is
// 44: `english` and `norwegian` say what the fields take, as "93 characters in the equation!".
std::string TextTooLongMessage(const std::string& english, const std::string& norwegian);

// TextTooLongMessage for fields that all take `length` characters: "251 characters in a field!".
std::string FieldTooLongMessage(std::size_t length);

// The check of a list editor whose entries are equations stored up to `length` characters: a longer one gets
// "At most 251 characters in a stored equation!".
std::function<std::string(const std::vector<std::string>&)> StoredEquationLengthCheck(std::size_t length);
