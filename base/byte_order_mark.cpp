/*
 * Reads a file's first bytes with pread, which leaves the descriptor's offset alone, and tells
 * whether they form the mark.
 */
#include "base/byte_order_mark.h"

#include <unistd.h>

std::string_view ByteOrderMarkOf(int fd) {
  char start[kByteOrderMark.size()];
  const ssize_t got = ::pread(fd, start, sizeof start, 0);
  const std::string_view read(start, got > 0 ? static_cast<std::size_t>(got) : 0);
  return ByteOrderMarkLength(read) > 0 ? kByteOrderMark : std::string_view();
}
