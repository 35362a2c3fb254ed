// What a record editor says of a record with a line longer than its reader takes whole: the reader took that
// line in pieces, so every line after it shows in the wrong field and a save would write the record shifted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Line `line` of the record listed as `key` is longer than the `longestWholeLine` characters read whole; it is
// said when the record is picked and when a save from it is refused. English when LanguageCode is 44.
std::string CutRecordLineMessage(std::string_view key, int line, std::size_t longestWholeLine);
