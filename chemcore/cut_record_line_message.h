// What a list or record editor says of a line longer than its reader takes whole. In a record file the reader
// took that line in pieces, so every line after it shows in the wrong field and a save would write the record
// shifted; a line list lists such a line by its beginning.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "chemcore/language.h"

// Line `line` of the record listed as `key` (0: its separator line) is longer than the `longestWholeLine`
// characters read whole; it is said when the record is picked and when a save from it is refused. English when
// LanguageCode is 44.
std::string CutRecordLineMessage(std::string_view key, int line, std::size_t longestWholeLine);

// Line `line` (1 = the first) of the line list `fileName` is longer than the `longestWholeLine` characters read
// whole; it is said when the line is picked and when a save over it is refused.
std::string CutListLineMessage(std::string_view fileName, int line, std::size_t longestWholeLine,
                               int languageCode = LanguageCode);
