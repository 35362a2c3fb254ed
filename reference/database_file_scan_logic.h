// Reading a database data file line by line as the program's fixed buffer does: a line of more than 3997
// bytes (its line feed included) comes as several pieces, each counting as a line. A UTF-8 byte-order mark
// that opens the file is read as nothing, while offsets stay the file's own, so that a rewrite by offsets
// keeps it. The file is read in large blocks, so memory stays one block whatever the file's size. Only
// regular files are read, opened so that a FIFO or device in a data file's place can never block.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class DataFileLines {
 public:
  // Opens the regular file for reading from `offset`; one that cannot be opened counts as absent.
  explicit DataFileLines(const std::filesystem::path& path, std::uint64_t offset = 0);
  // Reads the open file `fd` from `offset`; the descriptor stays the caller's.
  DataFileLines(int fd, std::uint64_t offset);
  ~DataFileLines();
  DataFileLines(const DataFileLines&) = delete;
  DataFileLines& operator=(const DataFileLines&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  // Why the file could not be opened or read to its end (an errno value), 0 when nothing went wrong.
  int Error() const { return error_; }
  // The next line or piece with its line feed (and any CR before it) when it has one; false at the end.
  // The view stays valid until the next call.
  bool Next(std::string_view& line) {
    // Most lines of a record are empty: take them without a search.
    if (begin_ < end_ && block_[begin_] == '\n') {
      line = std::string_view(block_.get() + begin_, 1);
      lineOffset_ = blockOffset_ + begin_++;
      return true;
    }
    return NextSearched(line);
  }
  // Passes over the lines before the next one that starts a record (or the end) at memory speed; the next call
  // of Next returns the same line as after as many calls of Next as there were lines passed. Returns that number.
  std::size_t SkipToSeparator();
  // File offset of the line Next returned last.
  std::uint64_t LineOffset() const { return lineOffset_; }
  // File offset of the next line; at the end, the end of the file.
  std::uint64_t NextOffset() const { return blockOffset_ + begin_; }

 private:
  bool NextSearched(std::string_view& line);
  bool Fill();

  int fd_ = -1;
  bool owned_ = false;
  int error_ = 0;
  std::uint64_t readOffset_ = 0;
  std::unique_ptr<char[]> block_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  std::uint64_t blockOffset_ = 0;  // file offset of block_[0]
  std::uint64_t lineOffset_ = 0;
};

// Which file an open descriptor reads and its size and time of last change: equal stamps taken at two times
// say that the path still names the same file and that nothing has written to it in between.
struct FileStamp {
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of the open file `fd`; an empty stamp (all 0) when it cannot be read.
FileStamp FileStampOf(int fd);

// The last byte of the open file of `size` bytes: the byte before offset `size`; a line feed when there is none.
char LastByte(int fd, std::uint64_t size);
// True when a line begins at `offset` of the open file: at its start, right after a UTF-8 byte-order mark that
// opens it, or right after a line feed.
bool StartsLine(int fd, std::uint64_t offset);

// A line without its line end (LF or CR LF).
std::string_view LineText(std::string_view line);
inline bool IsRecordSeparator(std::string_view line) { return !line.empty() && line.front() == '\\'; }

// Where the records of a data file lie: the offset of each record's separator line, the number of lines
// after it, and the end of the file. A separator that is the file's last line closes the list and opens no
// record.
struct RecordSpan {
  std::uint64_t begin;
  std::uint64_t end;  // the next separator's offset, or the end of the file
  int lineCount;      // lines after the separator
  bool operator==(const RecordSpan&) const = default;
};
// What a scan of the whole file found besides the records.
struct DataFileSummary {
  bool readable = false;
  int error = 0;  // why it is not readable, or why reading stopped early
  int recordCount = 0;
  std::uint64_t size = 0;
  bool closed = false;  // ends with a closing separator
  std::uint64_t closingOffset = 0;
};

// Hands `take` the span of each record in file order, one at a time, so that memory stays the same whatever
// the file's size; the lines inside a record are passed at memory speed. When `take` returns false the scan
// stops there and the summary counts the records up to that one (its size and end facts are then not known).
DataFileSummary ScanDataFileRecords(DataFileLines& lines, const std::function<bool(const RecordSpan&)>& take);
DataFileSummary ScanDataFileRecords(const std::filesystem::path& path,
                                    const std::function<bool(const RecordSpan&)>& take);

// Every record's span at once, for checks of small files.
struct DataFileLayout : DataFileSummary {
  std::vector<RecordSpan> records;
};
DataFileLayout ScanDataFileLayout(const std::filesystem::path& path);
