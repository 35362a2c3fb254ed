#include "base/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "base/byte_order_mark.h"
#include "base/regular_file.h"

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

LineReader::LineReader(const std::filesystem::path& path, std::size_t byteLimit, bool readUpToLimit)
    : remaining_(byteLimit) {
  const int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) {
    error_ = errno;
    return;
  }
  struct stat info;
  if (!readUpToLimit && ::fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > byteLimit) {
    error_ = EFBIG;  // refused by its size, before anything is read
    ::close(fd);
    return;
  }
  fd_ = fd;
  block_ = std::make_unique_for_overwrite<char[]>(kBlockSize);
}

LineReader::~LineReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineReader::Fill() {
  if (fd_ < 0 || error_) return false;
  if (remaining_ == 0) {
    char probe;
    const ssize_t got = ReadSome(fd_, &probe, 1);
    if (got != 0) error_ = got > 0 ? EFBIG : errno;
    return false;
  }
  const ssize_t got = ReadSome(fd_, block_.get(), std::min(kBlockSize, remaining_));
  if (got <= 0) {
    if (got < 0) error_ = errno ? errno : EIO;
    return false;
  }
  begin_ = 0;
  end_ = static_cast<std::size_t>(got);
  remaining_ -= end_;
  if (!started_) {
    started_ = true;
    begin_ = ByteOrderMarkLength(std::string_view(block_.get(), end_));
    byteOrderMarked_ = begin_ > 0;
    if (begin_ == end_) return Fill();
  }
  return true;
}

int LineReader::GetByte() {
  if (begin_ == end_ && !Fill()) return EOF;
  return static_cast<unsigned char>(block_[begin_++]);
}

int LineReader::NextChar(std::string* bytes) {
  const int c = GetByte();
  if (c == EOF) return EOF;
  if (bytes) *bytes += static_cast<char>(c);
  if (c == '\r' && (begin_ < end_ || Fill()) && block_[begin_] == '\n') {
    ++begin_;
    if (bytes) *bytes += '\n';
    return '\n';
  }
  return c;
}

bool LineReader::Gets(std::string& piece, std::size_t bufferSize, std::string* bytes) {
  piece.clear();
  if (bytes) bytes->clear();
  if (fd_ < 0 || bufferSize < 2) return false;
  while (piece.size() < bufferSize - 1) {
    const int c = NextChar(bytes);
    if (c == EOF) break;
    piece += static_cast<char>(c);
    if (c == '\n') break;
  }
  return !piece.empty();
}

bool LineReader::ReadLine(std::string& line) {
  line.clear();
  if (fd_ < 0) return false;
  int c;
  while ((c = NextChar(nullptr)) != EOF && c != '\n') line += static_cast<char>(c);
  return c != EOF || !line.empty();
}

void StripLineEnd(std::string& text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
}
