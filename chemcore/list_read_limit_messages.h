// What a list dialog says about a file its reader refused: larger than a data file may be, more lines than a
// list may hold, or no file to read at all (a folder, a FIFO, a device in its place). The list opens empty.
#pragma once

#include <string>
#include <string_view>

#include "chemcore/language.h"
#include "chemcore/record_files.h"

// The box naming the file (`name`, its path relative to the working folder) and the limit it passes, for a
// read refused with EFBIG or kTooManyPiecesError (past `lineLimit` lines); for another reason the box of a
// read error with the reason. Empty for 0, for no file (ENOENT) and for the link rule's refusals (their own
// box tells them).
std::string ListReadLimitMessage(std::string_view name, int reason, std::size_t lineLimit = kListFilePieceLimit,
                                 int languageCode = LanguageCode);

// The box for a save refused because the file would be more than its reader takes: `reason` EFBIG (larger than
// a data file may be) or kTooManyPiecesError (more lines than a list may hold); nothing was written. Empty for
// another reason.
std::string ListWriteLimitMessage(std::string_view name, int reason, int languageCode = LanguageCode);

// "LESEFEIL" / "READ ERROR": the file could not be read, and why.
std::string ReadErrorMessage(std::string_view name, int reason, int languageCode = LanguageCode);
