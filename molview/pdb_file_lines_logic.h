// The lines of a PDB file as the viewer takes them, read in blocks: any byte below 32 ends a line, and a line
// holds at most 253 bytes (the byte after them is taken and lost, whatever it is). A line of one byte (a line
// end alone, or a last byte without one) carries nothing and is passed over, so a run of control bytes costs
// a scan and no call per byte. A UTF-8 byte-order mark that opens the file is read as nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class PdbFileLines {
 public:
  // Opens the regular file at `path` (a FIFO, device or folder is not opened). A file larger than
  // `byteLimit` is refused by its size before anything is read; a file that grows while it is read is read
  // up to the limit.
  PdbFileLines(const std::string& path, std::uint64_t byteLimit);
  ~PdbFileLines();
  PdbFileLines(const PdbFileLines&) = delete;
  PdbFileLines& operator=(const PdbFileLines&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  bool TooLarge() const { return tooLarge_; }

  // The next line without its end; false at the end of the file or of the limit.
  bool Next(std::string& line);

 private:
  bool Fill();
  // Passes over bytes below 32; false when the file ends first.
  bool SkipLineEnds();

  int fd_ = -1;
  bool tooLarge_ = false;
  std::uint64_t remaining_;
  std::unique_ptr<char[]> block_;
  std::size_t begin_ = 0, end_ = 0;
  bool started_ = false;  // a block was read
};
