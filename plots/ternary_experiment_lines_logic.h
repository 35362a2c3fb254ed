// What each line of a ternary experiment record is to the user and how long it may be: the name, side texts,
// corner names and legends take what their fields take (251 characters), a data set what the reader takes
// whole (7676). A line the file holds longer is kept as it stands while the user leaves it; a changed one, or
// any line of a record the reader took in pieces, is refused with a box naming it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plots/ternary_data_logic.h"

inline constexpr std::size_t kExperimentFieldMax = 251;   // what a text field takes when typed
inline constexpr std::size_t kExperimentLineMax = kTernaryDataTextMax;  // the longest line read whole

// The longest text line `line` (1 = the name) stores when the user changes it.
std::size_t ExperimentLineWidth(int line);

// The first line (1 = the first) of a record as read that is a piece of a longer line; 0 when none.
int FirstPieceLine(const std::vector<std::string>& stored);

// Why record lines `lines` may not be stored, empty when they may: `stored` is the record the dialog showed
// (a line equal to its stored line is one the user left): "TEXT TOO LONG ... At most 251 characters in the name!"
// (TextTooLongMessage).
std::string ExperimentLinesRefusal(const std::vector<std::string>& lines, const std::vector<std::string>& stored);

// Said when experiment `name` is picked whose line `line` is longer than the reader takes whole; English when
// `languageCode` is 44.
std::string PieceLineMessage(int line, std::string_view name, int languageCode);
