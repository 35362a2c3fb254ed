// The UTF-8 byte-order mark that editors of other systems write at the start of a file saved as UTF-8. The
// readers take one at the very start of a file as nothing (no line or piece holds it, no buffer counts it);
// every rewrite keeps it at the start of the file where it was and adds none where there was none.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the mark that `start` (a file's first bytes) opens with: kByteOrderMark.size(), or 0.
inline std::size_t ByteOrderMarkLength(std::string_view start) {
  return start.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// The mark that the open file `fd` starts with: kByteOrderMark, or empty (also when it cannot be read).
std::string_view ByteOrderMarkOf(int fd);
