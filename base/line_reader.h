// fgets-like reading of text files: a line longer than the caller's buffer comes back as several pieces.
// LF and CR LF both end a line; the end is returned as a single '\n' as in text mode. A UTF-8 byte-order mark
// that opens the file is passed over (ByteOrderMarked says so). Only regular files are read, in blocks, and
// reading stops at a byte limit, so a FIFO, a device or a huge file can neither block nor fill memory.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "base/regular_file.h"

class LineReader {
 public:
  // A file larger than `byteLimit` is refused at once by its size (EFBIG), unless `readUpToLimit`: a reader
  // that stops early (after the lines it needs) then reads up to the limit.
  explicit LineReader(const std::filesystem::path& path, std::size_t byteLimit = kDataFileByteLimit,
                      bool readUpToLimit = false);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Why the file could not be opened or read to its end (an errno value; EFBIG past the byte limit), 0 when
  // nothing went wrong.
  int Error() const { return error_; }
  // The file opens with a byte-order mark, which no piece holds (known once something was read).
  bool ByteOrderMarked() const { return byteOrderMarked_; }

  // Reads at most bufferSize - 1 characters, stopping after a line end (kept). False at end of file with
  // nothing read. `bytes`, when given, receives the bytes the piece came from, CR LF as in the file.
  bool Gets(std::string& piece, std::size_t bufferSize, std::string* bytes = nullptr);

  // A whole line without its line end, however long. False at end of file.
  bool ReadLine(std::string& line);

 private:
  int NextChar(std::string* bytes);
  int GetByte();
  // The next block into the buffer; false at the end, on an error or past the limit (EFBIG).
  bool Fill();
  int fd_ = -1;
  std::unique_ptr<char[]> block_;
  std::size_t begin_ = 0, end_ = 0;
  std::size_t remaining_;  // bytes the limit still allows to be read
  int error_ = 0;
  bool started_ = false;  // a block was read
  bool byteOrderMarked_ = false;
};

// Removes one trailing "\n" (and a "\r" before it).
void StripLineEnd(std::string& text);
