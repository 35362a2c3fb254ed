// What the chemical database says about index lines it did not use (a path that leaves the data folder or
// holds control characters, a path that names no regular file), in the program's language.
#pragma once

#include <string>
#include <vector>

// The message naming the skipped lines, control characters shown as ^M, ^I, ...; at most five lines, then
// how many more; then the paths that name a folder, a FIFO or a device in a paragraph of their own (the same
// cut).
std::string SkippedIndexLinesMessage(const std::vector<std::string>& lines, int languageCode,
                                     const std::vector<std::string>& noRegularFiles = {});
