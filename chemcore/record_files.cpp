/*
 * Reads the data files as the pieces a fixed-size line buffer yields, and builds line-list and
 * record views on them. A whole read takes the file with ReadWholeFile and cuts it with
 * SplitListFilePieces; a read limited to a first count of pieces streams through LineReader
 * instead. Both paths give each piece's text without its line end, plus the bytes it came from.
 * SplitRecords, RecordKeysOf and FindRecordAsRead each let a separator open a record unless it is
 * the last line, so their records agree; IsCutPiece and FirstCutRecordLine tell which lines the
 * buffer split.
 */
#include "chemcore/record_files.h"

#include <cerrno>
#include <utility>

#include "base/byte_order_mark.h"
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
  // Reading stops once maxPieces pieces are held, so the rest of the file is never read and no
  // too-many-pieces error is set.
  while (result.pieces.size() < maxPieces && reader.Gets(piece.text, bufferSize, &piece.bytes)) {
    const auto end = piece.text.find('\n');
    // Set for every piece, so only the last one read counts: it is open when it has no line feed
    // and is shorter than a full piece.
    result.openLastLine = end == std::string::npos && piece.text.size() + 1 < bufferSize;
    if (end != std::string::npos) piece.text.erase(end);
    result.pieces.push_back(std::move(piece));
  }
  result.byteOrderMarked = reader.ByteOrderMarked();
  // A reader that neither reports an error nor opened the file still counts as unreadable, as EIO.
  result.error = reader.Error() ? reader.Error() : reader.IsOpen() ? 0 : EIO;
  // The pieces read before an error are dropped, so callers see the file as absent.
  if (result.error) result.pieces.clear();
  return result;
}

}  // namespace

ListFilePieces SplitListFilePieces(std::string_view content, std::size_t bufferSize, std::size_t maxPieces) {
  ListFilePieces result;
  // With a buffer below 2 no character fits in a piece: the result is empty with error 0, as for
  // an empty file.
  if (bufferSize < 2) return result;
  const std::size_t limit = maxPieces == kAllPieces ? kListFilePieceLimit : maxPieces;
  std::size_t at = ByteOrderMarkLength(content);
  result.byteOrderMarked = at > 0;
  while (at < content.size() && result.pieces.size() < limit) {
    // At most bufferSize - 1 characters, up to and with the line end; CR LF counts as one line feed.
    const std::string_view rest = content.substr(at);
    const std::string_view window = rest.substr(0, bufferSize - 1);
    // With bufferSize 6 and "abcdefg\n" the window is "abcde" with no line feed, so the piece is
    // "abcde" and the next one starts at "f".
    std::size_t length = window.find('\n');
    if (length != std::string_view::npos) {
      ++length;
    } else if (window.size() < rest.size() && window.back() == '\r' && rest[window.size()] == '\n') {
      length = window.size() + 1;  // a CR LF whose line feed is past the last character
    } else {
      length = window.size();
    }
    ListFilePiece piece;
    piece.bytes = rest.substr(0, length);
    const bool crlf = length >= 2 && piece.bytes[length - 1] == '\n' && piece.bytes[length - 2] == '\r';
    // A final CR LF becomes one line feed in the text, so the cut below drops both; a lone CR
    // stays in the text.
    piece.text = crlf ? piece.bytes.substr(0, length - 2) + '\n' : piece.bytes;
    at += length;
    const auto end = piece.text.find('\n');
    // With bufferSize 254, a last line "abc" gives 4 < 254 and is open; a 253-character piece
    // without a line feed fills the buffer and is not.
    result.openLastLine = end == std::string::npos && piece.text.size() + 1 < bufferSize;
    if (end != std::string::npos) piece.text.erase(end);
    result.pieces.push_back(std::move(piece));
  }
  // Only a whole read is refused for too many pieces; with maxPieces given, the rest is left
  // unread and the pieces are kept.
  if (at < content.size() && maxPieces == kAllPieces) {
    result.pieces.clear();
    result.error = kTooManyPiecesError;
  }
  return result;
}

ListFilePieces ReadListFilePieces(const fs::path& path, std::size_t bufferSize, std::size_t maxPieces) {
  if (maxPieces != kAllPieces) return ReadFirstPieces(path, bufferSize, maxPieces);
  const auto content = ReadWholeFile(path);
  if (!content) {
    ListFilePieces result;
    // The reason is whatever errno holds after ReadWholeFile failed.
    result.error = errno;
    return result;
  }
  return SplitListFilePieces(*content, bufferSize, maxPieces);
}

std::optional<std::vector<std::string>> ReadListFileLines(const fs::path& path, std::size_t bufferSize,
                                                          std::size_t maxPieces, int* error) {
  ListFilePieces read = ReadListFilePieces(path, bufferSize, maxPieces);
  if (error) *error = read.error;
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
      // Only a separator on the last line is skipped as the closing one: {"a", "\\", "x", "\\"}
      // gives leading {"a"} and one record with lines {"x"}.
      if (i + 1 < lines.size()) content.records.push_back({line, {}});
    } else if (content.records.empty()) {
      content.leadingLines.push_back(line);
    } else {
      content.records.back().lines.push_back(line);
    }
  }
  return content;
}

std::vector<std::string> RecordKeysOf(const ListFilePieces& file, int keyLine) {
  std::vector<std::string> keys;
  int line = 0;  // of the record last opened
  for (std::size_t i = 0; i < file.pieces.size(); ++i) {
    const std::string& text = file.pieces[i].text;
    if (IsSeparator(text)) {
      if (i + 1 < file.pieces.size()) keys.emplace_back();
      line = 0;
    } else if (!keys.empty() && ++line == keyLine) {
      keys.back() = text;
    }
  }
  return keys;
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
  // Static, so the returned reference stays valid after the call even for a line the record lacks.
  static const std::string kEmpty;
  if (number < 1 || static_cast<std::size_t>(number) > record.lines.size()) return kEmpty;
  return record.lines[static_cast<std::size_t>(number) - 1];
}

std::vector<std::string> LoadListFile(const fs::path& path) {
  return ReadListFileLines(path).value_or(std::vector<std::string>{});
}

std::vector<std::string> LoadRecordKeys(const fs::path& path, int keyLine, std::size_t bufferSize) {
  const ListFilePieces file = ReadListFilePieces(path, bufferSize);
  if (file.error) return {};
  return RecordKeysOf(file, keyLine);
}

bool IsCutPiece(const ListFilePieces& file, std::size_t index) {
  // The last piece never counts as cut, with or without a line end.
  return index + 1 < file.pieces.size() && !file.pieces[index].bytes.ends_with('\n');
}

std::optional<int> FirstCutRecordLine(const ListFilePieces& file, std::size_t separator, int lastLine) {
  if (IsCutPiece(file, separator) || (separator > 0 && IsCutPiece(file, separator - 1))) return 0;
  for (int line = 1; line <= lastLine; ++line) {
    const std::size_t at = separator + static_cast<std::size_t>(line);
    if (at >= file.pieces.size() || IsSeparator(file.pieces[at].text)) break;
    if (IsCutPiece(file, at)) return line;
  }
  return std::nullopt;
}

std::optional<FoundRecord> FindRecordAsRead(const fs::path& path, const std::string& key, int keyLine, int lastLine,
                                            std::size_t bufferSize) {
  const ListFilePieces file = ReadListFilePieces(path, bufferSize);
  if (file.error || lastLine < 0) return std::nullopt;
  const std::size_t count = file.pieces.size();
  // Records as SplitRecords makes them: a separator not last in the file and the pieces up to the next one.
  for (std::size_t start = 0; start + 1 < count; ++start) {
    if (!IsSeparator(file.pieces[start].text)) continue;
    std::size_t end = start + 1;
    while (end < count && !IsSeparator(file.pieces[end].text)) ++end;
    const auto line = [&](int number) {
      const std::size_t at = start + static_cast<std::size_t>(number);
      return number >= 1 && at < end ? file.pieces[at].text : std::string();
    };
    if (line(keyLine) != key) continue;
    FoundRecord found{{file.pieces[start].text}, FirstCutRecordLine(file, start, lastLine)};
    // found.lines gets lastLine + 1 entries, the separator text first.
    for (int number = 1; number <= lastLine; ++number) found.lines.push_back(line(number));
    return found;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> FindRecordByKey(const fs::path& path, const std::string& key, int keyLine,
                                                        int lastLine, std::size_t bufferSize) {
  auto found = FindRecordAsRead(path, key, keyLine, lastLine, bufferSize);
  if (!found) return std::nullopt;
  return std::move(found->lines);
}
