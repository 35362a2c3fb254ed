// Multi-line texts kept on one line of a data file, each line break stored as BEL (7).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whether backslashes and BELs already in a text are stored as they are or as blanks.
enum class StoredBackslashes { Keep, Blank };

// The first `length` characters of `text` as one stored line: "\n" becomes BEL, other control characters but
// tabs are dropped ("a" CR LF "b" becomes "a" BEL "b").
std::string StoreLineBreaksAsBel(std::string_view text, std::size_t length,
                                 StoredBackslashes backslashes = StoredBackslashes::Keep);

// A stored line as an edit field shows it: each BEL becomes CR LF while the line's length plus the CR LFs so
// far stays below `limit`, LF after that.
std::string ShowBelAsLineBreaks(std::string_view line, std::size_t limit);
