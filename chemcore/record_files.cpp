#include "chemcore/record_files.h"

#include <cstdio>

#include "base/line_reader.h"

namespace fs = std::filesystem;

namespace {

bool IsSeparator(const std::string& line) { return !line.empty() && line[0] == '\\'; }

bool OpensForUpdate(const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (!file) return false;
  std::fclose(file);
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> ReadListFileLines(const fs::path& path, std::size_t bufferSize) {
  if (!OpensForUpdate(path)) return std::nullopt;
  LineReader reader(path);
  if (!reader.IsOpen()) return std::nullopt;
  std::vector<std::string> lines;
  std::string piece;
  while (reader.Gets(piece, bufferSize)) {
    if (const auto end = piece.find('\n'); end != std::string::npos) piece.erase(end);
    lines.push_back(piece);
  }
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
