#include "base/line_reader.h"

LineReader::LineReader(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "rb")) {}

LineReader::~LineReader() {
  if (file_) std::fclose(file_);
}

int LineReader::NextChar() {
  int c = std::getc(file_);
  if (c == '\r') {
    const int next = std::getc(file_);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, file_);
  }
  return c;
}

bool LineReader::Gets(std::string& piece, std::size_t bufferSize) {
  piece.clear();
  if (!file_ || bufferSize < 2) return false;
  while (piece.size() < bufferSize - 1) {
    const int c = NextChar();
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
  while ((c = NextChar()) != EOF && c != '\n') line += static_cast<char>(c);
  return c != EOF || !line.empty();
}

void StripLineEnd(std::string& text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
}
