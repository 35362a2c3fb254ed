#include "ptable/element_data_files.h"

#include <algorithm>
#include <optional>

#include "base/paths.h"
#include "base/refused_read.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "chemcore/text_descramble.h"

namespace {

constexpr std::size_t kHistoryBufferSize = 7898;
constexpr std::size_t kRecordBufferSize = 254;

// The file's lines as the fixed-buffer reader sees them, each without its line end; nothing when it cannot be
// read, and then the refused-read listener hears why (a missing file is no news).
std::vector<std::string> ReadPieces(std::string_view fileName, std::size_t bufferSize,
                                    const std::filesystem::path& base) {
  const std::filesystem::path path = base / MapDataPath(fileName, base);
  int error = 0;
  std::optional<std::vector<std::string>> lines = ReadListFileLines(path, bufferSize, kAllPieces, &error);
  NoteUnreadDataFile(path, error);
  return std::move(lines).value_or(std::vector<std::string>{});
}

bool IsSeparator(const std::string& line) { return !line.empty() && line[0] == '\\'; }

// A stored line is a separator when its first byte is the scrambled backslash of its parity.
bool IsScrambledSeparator(const std::string& stored, int parity) {
  std::string first = stored.substr(0, 1);
  DescrambleDataLine(first, parity);
  return first == "\\";
}

}  // namespace

std::vector<std::string> WrapHistoryText(std::string_view text, int width) {
  width = std::max(width, 2);
  const std::size_t length = text.size();
  std::vector<std::size_t> starts{0};
  std::size_t start = 0;
  std::optional<std::size_t> candidate;
  std::size_t pos = 0;
  // One start beyond the last row kept, so that the last row ends where the wrap ends it.
  while (pos < length && static_cast<int>(starts.size()) <= kHistoryRowLimit) {
    const bool wordEnd = pos + 1 == length || text[pos + 1] == ' ';
    const auto scanned = static_cast<int>(pos - start + 1);
    if (wordEnd && scanned < width) {
      candidate = pos + 2;
    } else if (wordEnd) {
      start = candidate ? *candidate : start + static_cast<std::size_t>(width - 1);
      starts.push_back(start);
      candidate.reset();
      pos = start;
      continue;
    }
    ++pos;
  }
  const std::size_t rowCount = std::min(starts.size(), static_cast<std::size_t>(kHistoryRowLimit));
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < rowCount; ++i) {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : length;
    std::string row(text.substr(starts[i], end - starts[i]));
    if (!row.empty() && row.back() == ' ') row.pop_back();
    if (row.size() > kHistoryRowLength) row.resize(kHistoryRowLength);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> ReadElementHistory(int atomicNumber, int width, const std::filesystem::path& base) {
  std::string_view fileName;
  if (LanguageCode == kLanguageNorwegian) {
    fileName = kNorwegianHistoryFile;
  } else if (LanguageCode == kLanguageEnglish) {
    fileName = kEnglishHistoryFile;
  } else {
    return {};
  }
  if (atomicNumber < 1) return {};
  const std::vector<std::string> lines = ReadPieces(fileName, kHistoryBufferSize, base);
  const std::size_t textLine = 4 * static_cast<std::size_t>(atomicNumber);
  if (lines.size() < textLine) return {};
  return WrapHistoryText(lines[textLine - 1], width);
}

std::array<std::string, kIsotopeNmrValueCount> ReadIsotopeNmrRecord(std::string_view key,
                                                                   const std::filesystem::path& base) {
  std::array<std::string, kIsotopeNmrValueCount> values;
  bool inRecord = false;  // lines before the first separator belong to no record
  bool matching = false;
  int lineNumber = 0;
  for (const std::string& line : ReadPieces(kIsotopeNmrFile, kRecordBufferSize, base)) {
    if (IsSeparator(line)) {
      if (matching) break;
      inRecord = true;
      lineNumber = 0;
      continue;
    }
    if (!inRecord) continue;
    ++lineNumber;
    if (lineNumber == 1) {
      matching = line == key;
    } else if (matching && lineNumber <= kIsotopeNmrValueCount + 1) {
      values[lineNumber - 2] = line;
    }
  }
  return values;
}

std::array<std::string, kSusceptibilityLineCount> ReadSusceptibilityRecord(int atomicNumber,
                                                                           const std::filesystem::path& base) {
  std::array<std::string, kSusceptibilityLineCount> lines;
  int record = 0;
  int lineNumber = 0;
  for (const std::string& line : ReadPieces(kSusceptibilityFile, kRecordBufferSize, base)) {
    if (record > atomicNumber) break;
    if (IsSeparator(line)) {
      ++record;
      lineNumber = 0;
      continue;
    }
    ++lineNumber;
    if (record == atomicNumber && record > 0 && lineNumber <= kSusceptibilityLineCount) {
      lines[lineNumber - 1] = line;
    }
  }
  return lines;
}

std::vector<std::string> ReadScrambledElementRecord(std::string_view fileName, int atomicNumber,
                                                    const std::filesystem::path& base) {
  std::vector<std::string> texts;
  int record = 0;
  int parity = 1;
  for (std::string line : ReadPieces(fileName, kRecordBufferSize, base)) {
    const int lineParity = parity;
    parity = 1 - parity;
    if (record > atomicNumber) break;
    if (IsScrambledSeparator(line, lineParity)) {
      ++record;
      continue;
    }
    if (record == atomicNumber && record > 0) {
      DescrambleDataLine(line, lineParity);
      texts.push_back(std::move(line));
    }
  }
  return texts;
}
