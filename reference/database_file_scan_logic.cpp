/*
 * Reads a data file forward in 64 KiB blocks with pread and hands out lines, or pieces capped at
 * kMaxDataLineLength, then turns that stream into record spans. DataFileLines keeps one block
 * whose bytes from begin_ to end_ are still unread. Fill slides those bytes to the front and reads
 * more. Next and NextSearched cut one line off the front, and SkipToSeparator passes a record's
 * body lines without cutting each one. ScanDataFileRecords drives these calls from separator to
 * separator and hands each finished span to its callback, while the small helpers below read
 * single facts from an open descriptor.
 */
#include "reference/database_file_scan_logic.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "base/byte_order_mark.h"
#include "base/regular_file.h"
#include "reference/database_record_logic.h"

namespace {

// Small enough to come from the heap unzeroed, large enough that reading costs few calls.
constexpr std::size_t kBlockSize = 64 * 1024;

// Line feeds in [begin, end), counted in runs of at most 255 bytes so that the count vectorises byte-wide.
std::size_t CountLineFeeds(const char* begin, const char* end) {
  std::size_t total = 0;
  while (begin < end) {
    const auto run = std::min<std::size_t>(static_cast<std::size_t>(end - begin), 255);
    // The byte-wide counter gains at most one per byte, and a run has at most 255 bytes, so it
    // never wraps; a longer run could lose line feeds in steps of 256.
    unsigned char count = 0;
    for (std::size_t i = 0; i < run; ++i) count = static_cast<unsigned char>(count + (begin[i] == '\n'));
    total += count;
    begin += run;
  }
  return total;
}

}  // namespace

DataFileLines::DataFileLines(const std::filesystem::path& path, std::uint64_t offset)
    : DataFileLines(OpenRegularFile(path, O_RDONLY), offset) {
  // errno is read here, after the delegated constructor, to keep why the open failed; owned_ is
  // set only on this path, so the destructor closes what this constructor opened and never a
  // caller's descriptor.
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
  // Moving the unread bytes to the front leaves the most room to read into; blockOffset_ grows by
  // the bytes dropped, so block_[0] still maps to its file offset.
  if (begin_ > 0) {
    std::memmove(block_.get(), block_.get() + begin_, end_ - begin_);
    blockOffset_ += begin_;
    end_ -= begin_;
    begin_ = 0;
  }
  ssize_t got = 0;
  do {
    // pread at readOffset_ leaves the descriptor's own position alone, and an interrupted read is
    // retried.
    got = ::pread(fd_, block_.get() + end_, kBlockSize - end_, static_cast<off_t>(readOffset_));
  } while (got < 0 && errno == EINTR);
  // End of file and a read error both end the stream for good; only the error is kept for Error().
  if (got <= 0) {
    if (got < 0) error_ = errno;
    atEnd_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(got);
  readOffset_ += static_cast<std::uint64_t>(got);
  // A byte-order mark that opens the file is passed over; the offsets stay the file's.
  if (blockOffset_ == 0 && begin_ == 0) begin_ = ByteOrderMarkLength(std::string_view(block_.get(), end_));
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
    // A line feed in the window ends the line; without one, a full window becomes a piece, and at
    // the end the last bytes become a line without a line feed. With the 3997-byte limit, a
    // 5000-byte line comes as 3997 bytes, then 1003.
    if (feed) {
      length = static_cast<std::size_t>(static_cast<const char*>(feed) - start) + 1;
    } else if (available >= kMaxDataLineLength || (atEnd_ && available > 0)) {
      length = window;
    } else if (!Fill()) {
      // Once nothing more can be read, a leftover tail is returned on the next turn because atEnd_
      // is now set; an empty block ends the stream.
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

// Counts what it passes as Next would count it: whole lines by their line feeds, anything else one
// NextSearched call at a time, so a record's lineCount matches a line-by-line read.
std::size_t DataFileLines::SkipToSeparator() {
  std::string_view line;
  std::size_t passed = 0;
  for (;;) {
    if (begin_ == end_ && !Fill()) return passed;
    const char* start = block_.get() + begin_;
    if (*start == '\\') return passed;  // begin_ is always where a line or a piece starts
    const std::size_t available = end_ - begin_;
    // Only a '\' can open the next record, so the walk over whole lines stops at the first one in
    // the block.
    const void* found = std::memchr(start, '\\', available);
    const char* stop = found ? static_cast<const char*>(found) : start + available;
    // Whole lines before `stop`, each shorter than a piece (so they come whole), are passed at once.
    const char* next = start;
    while (next < stop) {
      // Each step jumps to just after the last line feed within kMaxDataLineLength bytes; a
      // stretch that long without one holds a line that comes in pieces, and the walk stops there.
      const std::size_t window = std::min<std::size_t>(static_cast<std::size_t>(stop - next), kMaxDataLineLength);
      const void* feed = ::memrchr(next, '\n', window);
      if (!feed) break;
      next = static_cast<const char*>(feed) + 1;
    }
    if (next > start) {
      passed += CountLineFeeds(start, next);
      begin_ += static_cast<std::size_t>(next - start);
      continue;
    }
    // A '\' inside a line, a long line or the block's last line: one line (or piece) as Next takes it.
    if (!NextSearched(line)) return passed;
    ++passed;
  }
}

FileStamp FileStampOf(int fd) {
  struct stat info;
  if (fd < 0 || ::fstat(fd, &info) != 0) return {};
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::uint64_t>(info.st_size), info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

char LastByte(int fd, std::uint64_t size) {
  char last = '\n';
  // A failed or short read also gives a line feed, so StartsLine then counts the offset as a line
  // start.
  if (size > 0 && ::pread(fd, &last, 1, static_cast<off_t>(size - 1)) != 1) last = '\n';
  return last;
}

bool StartsLine(int fd, std::uint64_t offset) {
  if (offset == 0 || LastByte(fd, offset) == '\n') return true;
  // The byte before a line that follows the mark is the mark's own last byte, so the mark is
  // checked at the file's start instead.
  return offset == kByteOrderMark.size() && !ByteOrderMarkOf(fd).empty();
}

std::string_view LineText(std::string_view line) {
  // The line feed goes first and then one CR, so "a" CR LF and a piece ending in "a" CR both give
  // "a".
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

DataFileSummary ScanDataFileRecords(DataFileLines& lines, const std::function<bool(const RecordSpan&)>& take) {
  DataFileSummary summary;
  summary.error = lines.Error();
  if (!lines.IsOpen()) return summary;
  summary.readable = true;
  std::optional<RecordSpan> open;  // the record whose end is the next separator's offset
  bool lastWasSeparator = false;
  std::string_view line;
  while (lines.Next(line)) {
    if (!IsRecordSeparator(line)) {  // lines before the first record
      // After a separator, SkipToSeparator stops before the next separator or the end, so only
      // lines before the first record reach this branch.
      lines.SkipToSeparator();
      lastWasSeparator = false;
      continue;
    }
    if (open) {
      open->end = lines.LineOffset();
      ++summary.recordCount;
      if (!take(*open)) return summary;
    }
    open = RecordSpan{lines.LineOffset(), 0, 0};
    // A separator with no lines after it may be the closing one; that is known only when no
    // further separator follows.
    open->lineCount = static_cast<int>(lines.SkipToSeparator());
    lastWasSeparator = open->lineCount == 0;
  }
  // NextOffset is where reading stopped: the file's size, or less after a read error, which then
  // shows in error.
  summary.size = lines.NextOffset();
  summary.error = lines.Error();
  // For the bytes "\a" LF "x" LF "\end" LF, the one record spans [0, 5) with one line, and
  // closingOffset is 5.
  if (open && lastWasSeparator) {
    summary.closed = true;
    summary.closingOffset = open->begin;
  } else if (open) {
    open->end = summary.size;
    ++summary.recordCount;
    take(*open);
  }
  return summary;
}

DataFileSummary ScanDataFileRecords(const std::filesystem::path& path,
                                    const std::function<bool(const RecordSpan&)>& take) {
  DataFileLines lines(path);
  return ScanDataFileRecords(lines, take);
}

DataFileLayout ScanDataFileLayout(const std::filesystem::path& path) {
  DataFileLayout layout;
  // The lambda fills records during the scan; assigning the returned summary through the base
  // reference then sets only the summary fields, so the collected spans stay.
  static_cast<DataFileSummary&>(layout) = ScanDataFileRecords(path, [&layout](const RecordSpan& span) {
    layout.records.push_back(span);
    return true;
  });
  return layout;
}
