#include "base/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "base/regular_file.h"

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
  file_ = ::fdopen(fd, "rb");
  if (!file_) {
    error_ = errno;
    ::close(fd);
  }
}

LineReader::~LineReader() {
  if (file_) std::fclose(file_);
}

int LineReader::GetByte() {
  if (!file_ || error_) return EOF;
  if (remaining_ == 0) {
    if (std::getc(file_) != EOF) error_ = EFBIG;
    return EOF;
  }
  const int c = std::getc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) error_ = errno ? errno : EIO;
    return EOF;
  }
  --remaining_;
  return c;
}

int LineReader::NextChar(std::string* bytes) {
  const int c = GetByte();
  if (c == EOF) return EOF;
  if (bytes) *bytes += static_cast<char>(c);
  if (c == '\r') {
    const int next = GetByte();
    if (next == '\n') {
      if (bytes) *bytes += '\n';
      return '\n';
    }
    if (next != EOF) {
      std::ungetc(next, file_);
      ++remaining_;
    }
  }
  return c;
}

bool LineReader::Gets(std::string& piece, std::size_t bufferSize, std::string* bytes) {
  piece.clear();
  if (bytes) bytes->clear();
  if (!file_ || bufferSize < 2) return false;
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
  if (!file_) return false;
  int c;
  while ((c = NextChar(nullptr)) != EOF && c != '\n') line += static_cast<char>(c);
  return c != EOF || !line.empty();
}

void StripLineEnd(std::string& text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
}
