#include "reference/database_file_scan_logic.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/regular_file.h"
#include "reference/database_record_logic.h"

namespace {

// Small enough to come from the heap unzeroed, large enough that reading costs few calls.
constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

DataFileLines::DataFileLines(const std::filesystem::path& path, std::uint64_t offset)
    : DataFileLines(OpenRegularFile(path, O_RDONLY), offset) {
  if (fd_ < 0) error_ = errno;
  owned_ = true;
}

DataFileLines::DataFileLines(int fd, std::uint64_t offset)
    : fd_(fd), readOffset_(offset), block_(new char[kBlockSize]), blockOffset_(offset) {}

DataFileLines::~DataFileLines() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

bool DataFileLines::Fill() {
  if (atEnd_) return false;
  if (begin_ > 0) {
    std::memmove(block_.get(), block_.get() + begin_, end_ - begin_);
    blockOffset_ += begin_;
    end_ -= begin_;
    begin_ = 0;
  }
  ssize_t got = 0;
  do {
    got = ::pread(fd_, block_.get() + end_, kBlockSize - end_, static_cast<off_t>(readOffset_));
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    if (got < 0) error_ = errno;
    atEnd_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(got);
  readOffset_ += static_cast<std::uint64_t>(got);
  return true;
}

bool DataFileLines::NextSearched(std::string_view& line) {
  if (fd_ < 0) return false;
  for (;;) {
    const std::size_t available = end_ - begin_;
    const std::size_t window = std::min(available, kMaxDataLineLength);
    const char* start = block_.get() + begin_;
    const void* feed = std::memchr(start, '\n', window);
    std::size_t length = 0;
    if (feed) {
      length = static_cast<std::size_t>(static_cast<const char*>(feed) - start) + 1;
    } else if (available >= kMaxDataLineLength || (atEnd_ && available > 0)) {
      length = window;
    } else if (!Fill()) {
      if (end_ == begin_) return false;
      continue;
    } else {
      continue;
    }
    line = std::string_view(start, length);
    lineOffset_ = blockOffset_ + begin_;
    begin_ += length;
    return true;
  }
}

void DataFileLines::SkipToSeparator() {
  std::string_view line;
  for (;;) {
    if (begin_ == end_ && !Fill()) return;
    const char* start = block_.get() + begin_;
    if (*start == '\\') return;  // begin_ is always where a line or a piece starts
    const std::size_t available = end_ - begin_;
    const void* found = std::memchr(start, '\\', available);
    const char* stop = found ? static_cast<const char*>(found) : start + available;
    // Whole lines before `stop`, each shorter than a piece (so they come whole), are passed at once.
    const char* next = start;
    while (next < stop) {
      const std::size_t window = std::min<std::size_t>(static_cast<std::size_t>(stop - next), kMaxDataLineLength);
      const void* feed = ::memrchr(next, '\n', window);
      if (!feed) break;
      next = static_cast<const char*>(feed) + 1;
    }
    if (next > start) {
      begin_ += static_cast<std::size_t>(next - start);
      continue;
    }
    // A '\' inside a line, a long line or the block's last line: one line (or piece) as Next takes it.
    if (!NextSearched(line)) return;
  }
}

std::string_view LineText(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

DataFileLayout ScanDataFileLayout(const std::filesystem::path& path) {
  DataFileLines lines(path);
  return ScanDataFileLayout(lines);
}

DataFileLayout ScanDataFileLayout(DataFileLines& lines) {
  DataFileLayout layout;
  layout.error = lines.Error();
  if (!lines.IsOpen()) return layout;
  layout.readable = true;
  std::string_view line;
  bool lastWasSeparator = false;
  std::uint64_t end = 0;
  while (lines.Next(line)) {
    end = lines.LineOffset() + line.size();
    if (IsRecordSeparator(line)) {
      if (!layout.records.empty()) layout.records.back().end = lines.LineOffset();
      layout.records.push_back({lines.LineOffset(), 0, 0});
      lastWasSeparator = true;
    } else {
      if (!layout.records.empty()) ++layout.records.back().lineCount;
      lastWasSeparator = false;
    }
  }
  layout.size = end;
  if (lastWasSeparator) {
    layout.closed = true;
    layout.closingOffset = layout.records.back().begin;
    layout.records.pop_back();
  }
  if (!layout.records.empty() && !layout.closed) layout.records.back().end = end;
  layout.error = lines.Error();
  return layout;
}
