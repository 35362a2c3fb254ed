#include "molview/pdb_file_lines_logic.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "base/byte_order_mark.h"
#include "base/regular_file.h"

namespace {

constexpr std::size_t kLineLimit = 253;
constexpr std::size_t kBlockSize = 64 * 1024;

bool EndsLine(char c) { return static_cast<unsigned char>(c) < 32; }

}  // namespace

PdbFileLines::PdbFileLines(const std::string& path, std::uint64_t byteLimit)
    : fd_(OpenChosenRegularFile(path, O_RDONLY)), remaining_(byteLimit) {
  struct stat info;
  if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && static_cast<std::uint64_t>(info.st_size) > byteLimit) {
    tooLarge_ = true;  // refused by its size, before anything is read
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ >= 0) block_ = std::make_unique_for_overwrite<char[]>(kBlockSize);
}

PdbFileLines::~PdbFileLines() {
  if (fd_ >= 0) ::close(fd_);
}

bool PdbFileLines::Fill() {
  if (fd_ < 0 || remaining_ == 0) return false;
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, remaining_));
  const ssize_t got = ReadSome(fd_, block_.get(), wanted);
  if (got <= 0) {
    remaining_ = 0;
    return false;
  }
  begin_ = 0;
  end_ = static_cast<std::size_t>(got);
  remaining_ -= static_cast<std::uint64_t>(got);
  if (!started_) {
    started_ = true;
    begin_ = ByteOrderMarkLength(std::string_view(block_.get(), end_));
  }
  return true;
}

bool PdbFileLines::SkipLineEnds() {
  for (;;) {
    const char* block = block_.get();
    while (begin_ < end_ && EndsLine(block[begin_])) ++begin_;
    if (begin_ < end_) return true;
    if (!Fill()) return false;
  }
}

bool PdbFileLines::Next(std::string& line) {
  line.clear();
  if (!SkipLineEnds()) return false;
  std::size_t taken = 0;
  for (;;) {
    if (begin_ == end_ && !Fill()) break;
    const char* start = block_.get() + begin_;
    const std::size_t window = std::min(end_ - begin_, kLineLimit - line.size());
    const char* stop = std::find_if(start, start + window, EndsLine);
    const auto length = static_cast<std::size_t>(stop - start);
    line.append(start, length);
    begin_ += length;
    taken += length;
    if (length < window || line.size() == kLineLimit) {
      // The line end, or the byte after a full line: taken and dropped.
      if (begin_ == end_ && !Fill()) break;
      ++begin_;
      ++taken;
      break;
    }
  }
  return taken >= 2;  // one byte: the file's last, with no line end
}
