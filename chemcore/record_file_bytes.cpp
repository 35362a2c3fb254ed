#include "chemcore/record_file_bytes.h"

namespace {

bool IsSeparator(const std::string& line) { return !line.empty() && line[0] == '\\'; }

// Parts that did not stand side by side in the file may meet at a CR and an LF, which would read as one line
// end: the CR is then made a line of its own ("x\r" + "\n" becomes "x\r\r\n", read as "x\r" and "").
void AppendApart(std::string& text, std::string_view bytes) {
  if (text.ends_with('\r') && bytes.starts_with('\n')) text += '\r';
  text += bytes;
}

void Append(FilePart& part, const ListFilePiece& piece, bool last, const ListFilePieces& file) {
  part.bytes += piece.bytes;
  part.openEnd = last && file.openLastLine;
}

}  // namespace

std::vector<FilePart> LineListParts(const ListFilePieces& file) {
  std::vector<FilePart> parts;
  for (std::size_t i = 0; i < file.pieces.size(); ++i) {
    if (i == 0 || !IsCutPiece(file, i - 1)) parts.emplace_back();
    parts.back().bytes += file.pieces[i].bytes;
  }
  // The file's last line, without a line end whatever its length.
  if (!parts.empty()) parts.back().openEnd = !parts.back().bytes.ends_with('\n');
  return parts;
}

RecordFileParts SplitRecordParts(const ListFilePieces& file, std::string_view lineEnd) {
  RecordFileParts parts;
  const std::size_t count = file.pieces.size();
  for (std::size_t i = 0; i < count; ++i) {
    const ListFilePiece& piece = file.pieces[i];
    const bool last = i + 1 == count;
    if (IsSeparator(piece.text)) {
      Append(last ? parts.closing : parts.records.emplace_back(), piece, last, file);
    } else {
      Append(parts.records.empty() ? parts.leading : parts.records.back(), piece, last, file);
    }
  }
  if (parts.closing.bytes.empty()) parts.closing.bytes = "\\" + std::string(lineEnd);
  return parts;
}

std::string_view FileLineEnd(const ListFilePieces& file) {
  for (const ListFilePiece& piece : file.pieces) {
    const std::string& bytes = piece.bytes;
    if (bytes.ends_with("\r\n")) return "\r\n";
    if (bytes.ends_with('\n')) return "\n";
  }
  return "\n";
}

FilePart NewLinesPart(const std::vector<std::string>& lines, std::string_view lineEnd) {
  FilePart part;
  for (const std::string& line : lines) {
    part.bytes += line;
    part.bytes += lineEnd;
  }
  return part;
}

std::string JoinParts(const std::vector<FilePart>& parts, std::string_view lineEnd) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    AppendApart(text, parts[i].bytes);
    if (parts[i].openEnd && i + 1 < parts.size()) AppendApart(text, lineEnd);
  }
  return text;
}
