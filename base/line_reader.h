// fgets-like reading of text files: a line longer than the caller's buffer comes back as several pieces.
// LF and CR LF both end a line; the end is returned as a single '\n' as in text mode.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

class LineReader {
 public:
  explicit LineReader(const std::filesystem::path& path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool IsOpen() const { return file_ != nullptr; }

  // Reads at most bufferSize - 1 characters, stopping after a line end (kept). False at end of file with
  // nothing read.
  bool Gets(std::string& piece, std::size_t bufferSize);

  // A whole line without its line end, however long. False at end of file.
  bool ReadLine(std::string& line);

 private:
  int NextChar();
  std::FILE* file_;
};

// Removes one trailing "\n" (and a "\r" before it).
void StripLineEnd(std::string& text);
