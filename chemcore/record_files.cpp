#include "chemcore/record_files.h"

#include <cerrno>

#include "base/line_reader.h"
#include "base/regular_file.h"

namespace fs = std::filesystem;

namespace {

bool IsSeparator(const std::string& line) { return !line.empty() && line[0] == '\\'; }

// The first pieces of a file that may hold more than a data file: read only as far as needed.
ListFilePieces ReadFirstPieces(const fs::path& path, std::size_t bufferSize, std::size_t maxPieces) {
  ListFilePieces result;
  LineReader reader(path, kDataFileByteLimit, true);
  ListFilePiece piece;
  while (result.pieces.size() < maxPieces && reader.Gets(piece.text, bufferSize, &piece.bytes)) {
    const auto end = piece.text.find('\n');
    result.openLastLine = end == std::string::npos && piece.text.size() + 1 < bufferSize;
    if (end != std::string::npos) piece.text.erase(end);
    result.pieces.push_back(std::move(piece));
  }
  result.error = reader.Error() ? reader.Error() : reader.IsOpen() ? 0 : EIO;
  if (result.error) result.pieces.clear();
  return result;
}

}  // namespace

ListFilePieces SplitListFilePieces(std::string_view content, std::size_t bufferSize, std::size_t maxPieces) {
  ListFilePieces result;
  if (bufferSize < 2) return result;
  std::size_t at = 0;
  while (at < content.size() && result.pieces.size() < maxPieces) {
    ListFilePiece piece;
    // At most bufferSize - 1 characters, CR LF read as one line feed, up to and with the line end.
    while (at < content.size() && piece.text.size() < bufferSize - 1) {
      if (content.compare(at, 2, "\r\n") == 0) {
        piece.text += '\n';
        piece.bytes += "\r\n";
        at += 2;
        break;
      }
      const char c = content[at++];
      piece.text += c;
      piece.bytes += c;
      if (c == '\n') break;
    }
    const auto end = piece.text.find('\n');
    result.openLastLine = end == std::string::npos && piece.text.size() + 1 < bufferSize;
    if (end != std::string::npos) piece.text.erase(end);
    result.pieces.push_back(std::move(piece));
  }
  return result;
}

ListFilePieces ReadListFilePieces(const fs::path& path, std::size_t bufferSize, std::size_t maxPieces) {
  if (maxPieces != kAllPieces) return ReadFirstPieces(path, bufferSize, maxPieces);
  const auto content = ReadWholeFile(path);
  if (!content) {
    ListFilePieces result;
    result.error = errno;
    return result;
  }
  return SplitListFilePieces(*content, bufferSize, maxPieces);
}

std::optional<std::vector<std::string>> ReadListFileLines(const fs::path& path, std::size_t bufferSize,
                                                          std::size_t maxPieces) {
  ListFilePieces read = ReadListFilePieces(path, bufferSize, maxPieces);
  if (read.error) return std::nullopt;
  std::vector<std::string> lines;
  lines.reserve(read.pieces.size());
  for (ListFilePiece& piece : read.pieces) lines.push_back(std::move(piece.text));
  return lines;
}

RecordFileContent SplitRecords(const std::vector<std::string>& lines) {
  RecordFileContent content;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsSeparator(line)) {
      if (i + 1 < lines.size()) content.records.push_back({line, {}});
    } else if (content.records.empty()) {
      content.leadingLines.push_back(line);
    } else {
      content.records.back().lines.push_back(line);
    }
  }
  return content;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::string JoinRecords(const RecordFileContent& content) {
  std::string text = JoinLines(content.leadingLines);
  for (const FileRecord& record : content.records) text += record.separator + '\n' + JoinLines(record.lines);
  return text + "\\\n";
}

const std::string& RecordLine(const FileRecord& record, int number) {
  static const std::string kEmpty;
  if (number < 1 || static_cast<std::size_t>(number) > record.lines.size()) return kEmpty;
  return record.lines[static_cast<std::size_t>(number) - 1];
}

std::vector<std::string> LoadListFile(const fs::path& path) {
  return ReadListFileLines(path).value_or(std::vector<std::string>{});
}

std::vector<std::string> LoadRecordKeys(const fs::path& path, int keyLine, std::size_t bufferSize) {
  std::vector<std::string> keys;
  const auto lines = ReadListFileLines(path, bufferSize);
  if (!lines) return keys;
  for (const FileRecord& record : SplitRecords(*lines).records) keys.push_back(RecordLine(record, keyLine));
  return keys;
}

std::optional<std::vector<std::string>> FindRecordByKey(const fs::path& path, const std::string& key, int keyLine,
                                                        int lastLine, std::size_t bufferSize) {
  const auto lines = ReadListFileLines(path, bufferSize);
  if (!lines || lastLine < 0) return std::nullopt;
  for (const FileRecord& record : SplitRecords(*lines).records) {
    if (RecordLine(record, keyLine) != key) continue;
    std::vector<std::string> found{record.separator};
    for (int number = 1; number <= lastLine; ++number) found.push_back(RecordLine(record, number));
    return found;
  }
  return std::nullopt;
}
