#include "reference/database_file_scan_logic.h"

#include <unistd.h>

#include <cstring>

#include "reference/database_record_logic.h"

namespace {

// Small enough to come from the heap unzeroed, large enough that reading costs few calls.
constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

DataFileLines::DataFileLines(const std::filesystem::path& path, std::uint64_t offset)
    : block_(new char[kBlockSize]) {
  if (::access(path.c_str(), R_OK | W_OK) != 0) return;
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ && offset > 0 && ::fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) {
    std::fclose(file_);
    file_ = nullptr;
  }
  blockOffset_ = offset;
}

DataFileLines::~DataFileLines() {
  if (file_) std::fclose(file_);
}

bool DataFileLines::Fill() {
  if (atEnd_) return false;
  if (begin_ > 0) {
    std::memmove(block_.get(), block_.get() + begin_, end_ - begin_);
    blockOffset_ += begin_;
    end_ -= begin_;
    begin_ = 0;
  }
  const std::size_t got = std::fread(block_.get() + end_, 1, kBlockSize - end_, file_);
  if (got == 0) atEnd_ = true;
  end_ += got;
  return got > 0;
}

bool DataFileLines::NextSearched(std::string_view& line) {
  if (!file_) return false;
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

std::string_view LineText(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

DataFileLayout ScanDataFileLayout(const std::filesystem::path& path) {
  DataFileLayout layout;
  DataFileLines lines(path);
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
  return layout;
}
